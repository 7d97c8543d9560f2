#include "foundation/values/OutilsAdresseMail.h"

namespace vx {

namespace {

bool EstBlanc(Char c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// One or more words separated by single dots, each word free of blanks, "@"
// and dots; at least AMotsMin words.
bool SontDesMotsPointes(StringView ATexte, int AMotsMin) {
    int mots = 0;
    std::size_t longueurMot = 0;
    for (const Char c : ATexte) {
        if (EstBlanc(c) || c == u'@') return false;
        if (c == u'.') {
            if (longueurMot == 0) return false;
            ++mots;
            longueurMot = 0;
        } else {
            ++longueurMot;
        }
    }
    if (longueurMot == 0) return false;
    return mots + 1 >= AMotsMin;
}

StringView SansBlancsAutour(StringView ATexte) {
    std::size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
    return ATexte.substr(debut, fin - debut);
}

}  // namespace

bool TOutilsAdresseMail::EstCorrectementFormee(StringView AAdresseMail) {
    const std::size_t arobase = AAdresseMail.find(u'@');
    if (arobase == StringView::npos) return false;
    return SontDesMotsPointes(AAdresseMail.substr(0, arobase), 1) &&
           SontDesMotsPointes(AAdresseMail.substr(arobase + 1), 2);
}

bool TOutilsAdresseMail::SontCorrectementFormees(StringView AAdresseMail) {
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = AAdresseMail.find(u';', debut);
        const StringView partie =
            AAdresseMail.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut);
        if (!EstCorrectementFormee(SansBlancsAutour(partie))) return false;
        if (fin == StringView::npos) return true;
        debut = fin + 1;
    }
}

bool TOutilsAdresseMail::EstUtilisable(StringView AAdresseMail) {
    return !AAdresseMail.empty() && EstCorrectementFormee(AAdresseMail);
}

}  // namespace vx
