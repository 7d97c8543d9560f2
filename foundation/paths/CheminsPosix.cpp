/*
 * Tests and converts paths, and puts them in absolute form by working on the text alone.
 * CheminAbsolu first builds one full string, from the current folder when the path is relative,
 * then cuts it into names and joins those that remain; the file system is asked only for the
 * current folder.
 */
#include "foundation/paths/CheminsPosix.h"

#include <vector>

#include "foundation/text/Utf.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

bool CheminEstAbsolu(StringView AChemin) {
    return !AChemin.empty() && AChemin.front() == kSeparateurChemin;
}

bool FinitParSeparateur(StringView AChemin) {
    return !AChemin.empty() && AChemin.back() == kSeparateurChemin;
}

String AvecSeparateurFinal(StringView AChemin) {
    String r(AChemin);
    if (!r.empty() && !FinitParSeparateur(r)) r.push_back(kSeparateurChemin);
    return r;
}

std::string CheminVersSysteme(StringView AChemin) {
    return Utf16VersUtf8(AChemin);
}

String CheminDepuisSysteme(const std::string& AChemin) {
    return Utf8VersUtf16(AChemin);
}

String CheminAbsolu(StringView AChemin) {
    if (AChemin.empty()) return {};
    String complet;
    if (!CheminEstAbsolu(AChemin)) {
        std::string courant;
        // When the current folder cannot be read, complet holds just "/" and the path is resolved
        // from the root.
        if (plateforme::DossierCourant(courant)) complet = CheminDepuisSysteme(courant);
        complet.push_back(kSeparateurChemin);
    }
    complet.append(AChemin);

    std::vector<StringView> noms;
    // The names are views into complet, which must stay unchanged until r is built.
    const StringView vue(complet);
    std::size_t debut = 0;
    while (debut <= vue.size()) {
        std::size_t fin = vue.find(kSeparateurChemin, debut);
        if (fin == StringView::npos) fin = vue.size();
        const StringView nom = vue.substr(debut, fin - debut);
        if (nom == u"..") {
            // A ".." at the root has no name to remove and is dropped.
            if (!noms.empty()) noms.pop_back();
        } else if (!nom.empty() && nom != u".") {
            noms.push_back(nom);
        }
        debut = fin + 1;
    }
    String r;
    for (const StringView nom : noms) {
        r.push_back(kSeparateurChemin);
        r.append(nom);
    }
    // "/a/./b/../c/" leaves the names a and c and gives "/a/c/"; "/.." leaves none and gives "/".
    if (r.empty() || FinitParSeparateur(AChemin)) r.push_back(kSeparateurChemin);
    return r;
}

}  // namespace vx
