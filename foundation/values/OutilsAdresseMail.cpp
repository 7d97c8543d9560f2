#include "foundation/values/OutilsAdresseMail.h"

#include <algorithm>
#include <vector>

#include "foundation/text/Chaine.h"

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

}  // namespace

bool TOutilsAdresseMail::EstCorrectementFormee(StringView AAdresseMail) {
    const std::size_t arobase = AAdresseMail.find(u'@');
    if (arobase == StringView::npos) return false;
    return SontDesMotsPointes(AAdresseMail.substr(0, arobase), 1) &&
           SontDesMotsPointes(AAdresseMail.substr(arobase + 1), 2);
}

bool TOutilsAdresseMail::SontCorrectementFormees(StringView AAdresseMail) {
    // Blanks around each address of the list are allowed.
    const std::vector<String> adresses = Chaine::Decouper(AAdresseMail, u";", -1, true);
    return std::all_of(adresses.begin(), adresses.end(),
                       [](const String& AAdresse) { return EstCorrectementFormee(AAdresse); });
}

bool TOutilsAdresseMail::EstUtilisable(StringView AAdresseMail) {
    return !AAdresseMail.empty() && EstCorrectementFormee(AAdresseMail);
}

}  // namespace vx
