#include "ui/window/controles/FinsDeLigneNatives.h"

namespace vx {

bool EstFinLigneNative(char16_t C) {
    return C == 0x2029 || C == 0x2028 || C == u'\n';
}

String TexteDepuisNatif(const QString& ANatif) {
    String r;
    r.reserve(static_cast<std::size_t>(ANatif.size()) + 16);
    for (const QChar c : ANatif) {
        if (EstFinLigneNative(c.unicode()))
            r += u"\r\n";
        else
            r += c.unicode();
    }
    return r;
}

QString TexteVersNatif(StringView ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const Char c = ATexte[i];
        if (c == u'\r') {
            if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
            r += u'\n';
        } else {
            r += c;
        }
    }
    return QString::fromStdU16String(r);
}

}  // namespace vx
