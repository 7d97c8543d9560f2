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

int NombreCaracteresCrLf(StringView ATexte) {
    int n = 0;
    for (std::size_t i = 0; i < ATexte.size(); ++i, ++n)
        if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    return n;
}

std::size_t FinApresCaracteres(StringView ATexte, int ACaracteres) {
    std::size_t i = 0;
    for (int n = 0; n < ACaracteres && i < ATexte.size(); ++n)
        i += (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ? 2 : 1;
    return i;
}

int NombreLignesCrLf(StringView ATexte) {
    int lignes = 1;
    for (std::size_t i = 0; i + 1 < ATexte.size(); ++i)
        if (ATexte[i] == u'\r' && ATexte[i + 1] == u'\n') ++lignes;
    return lignes;
}

}  // namespace vx
