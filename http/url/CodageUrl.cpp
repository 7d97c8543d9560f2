#include "http/url/CodageUrl.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "http/url/ParametresUrl.h"

namespace vx::CodageUrl {

namespace {

bool EstNonReserve(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool EstGardeDansUnSegment(unsigned char c) {
    switch (c) {
        case '!':
        case '$':
        case '\'':
        case '(':
        case ')':
        case '*':
        case ',':
        case ';':
        case ':':
        case '@':
            return true;
        default:
            return EstNonReserve(c);
    }
}

}  // namespace

String EchapperUrl(StringView ATexte, std::uint32_t AFlags) {
    static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
    const bool composant = AFlags & URL_ESCAPE_ASCII_URI_COMPONENT;
    const bool pourcent = AFlags & URL_ESCAPE_PERCENT;
    String resultat;
    for (const char octet : Utf16VersUtf8(ATexte)) {
        const auto c = static_cast<unsigned char>(octet);
        const bool garde =
            composant ? EstNonReserve(c) : EstGardeDansUnSegment(c) || (c == '%' && !pourcent);
        if (garde) {
            resultat.push_back(static_cast<char16_t>(c));
        } else {
            resultat.push_back(u'%');
            resultat.push_back(kHexa[c >> 4]);
            resultat.push_back(kHexa[c & 0xF]);
        }
    }
    return resultat;
}

String EncoderParametreUrl(StringView ATexte) {
    return RemplacerTout(EchapperUrl(ATexte, URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT), u"%20",
                         u"+");
}

String EncoderComposantUrl(StringView ATexte) {
    return RemplacerTout(
        EchapperUrl(ATexte, URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_ASCII_URI_COMPONENT), u"%20",
        u"+");
}

String UrlSansParametres(StringView AUrl) {
    return String(AUrl.substr(0, AUrl.find(u'?')));
}

String AvecSlashFinal(StringView AUrl) {
    String r(AUrl);
    if (!r.empty() && r.back() != u'/') r += u'/';
    return r;
}

String SansSlashFinal(StringView AUrl) {
    if (!AUrl.empty() && AUrl.back() == u'/') AUrl.remove_suffix(1);
    return String(AUrl);
}

String SansSlashInitial(StringView AUrl) {
    if (!AUrl.empty() && AUrl.front() == u'/') AUrl.remove_prefix(1);
    return String(AUrl);
}

String ConcatenerUrl(StringView AUrlBase, StringView AUrlRelative, bool AParametresSeulement) {
    String resultat = UrlSansParametres(AUrlBase);
    if (!AParametresSeulement) {
        const String chemin = UrlSansParametres(AUrlRelative);
        if (!chemin.empty()) resultat = AvecSlashFinal(resultat) + SansSlashInitial(chemin);
    }
    TypeParametresUrl parametres;
    parametres.DecoderUrl(AUrlBase);
    parametres.Ajouter(AUrlRelative);
    const String texte = parametres.EnChaine();
    if (!texte.empty()) resultat = SansSlashFinal(resultat) + texte;
    return resultat;
}

}  // namespace vx::CodageUrl
