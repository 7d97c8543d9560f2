#include "foundation/paths/VXPath.h"

#include "foundation/core/Exception.h"
#include "foundation/paths/CheminsPosix.h"
#include "platform/environnement/Environnement.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

bool ContientCaractereInterdit(StringView APartie) {
    return APartie.find_first_of(StringView(u"\"<>|\0", 5)) != StringView::npos;
}

}  // namespace

String TPath::Make(StringView ADirectory, StringView AFileName, bool AExpand) {
    String r;
    if (ADirectory.empty() || CheminEstAbsolu(AFileName)) {
        r = AFileName;
    } else {
        r = AvecSeparateurFinal(ADirectory);
        r.append(AFileName);
    }
    return AExpand ? CheminAbsolu(r) : r;
}

String TPath::Combine(const std::vector<String>& AChemins) {
    std::size_t premier = 0;
    std::size_t taille = 0;
    for (std::size_t i = 0; i < AChemins.size(); ++i) {
        const String& partie = AChemins[i];
        if (partie.empty()) continue;
        if (ContientCaractereInterdit(partie))
            throw EArgumentException(VXPath_RS_CaracteresInterdits_S, {partie});
        if (CheminEstAbsolu(partie)) {
            premier = i;
            taille = 0;
        }
        taille += partie.size() + (FinitParSeparateur(partie) ? 0 : 1);
    }
    String r;
    r.reserve(taille);
    for (std::size_t i = premier; i < AChemins.size(); ++i) {
        const String& partie = AChemins[i];
        if (partie.empty()) continue;
        if (!r.empty() && !FinitParSeparateur(r)) r.push_back(kSeparateurChemin);
        r.append(partie);
    }
    return r;
}

bool TPath::Exists(StringView APath) {
    plateforme::InfosEntree infos;
    return !APath.empty() && plateforme::LireInfos(CheminVersSysteme(APath), true, infos);
}

String TPath::RepertoireCommun(StringView APath1, StringView APath2) {
    const String a = AvecSeparateurFinal(APath1);
    const String b = AvecSeparateurFinal(APath2);
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    const std::size_t dernier = StringView(a).substr(0, n).rfind(kSeparateurChemin);
    if (dernier == StringView::npos) return {};
    return a.substr(0, dernier + 1);
}

String TPath::SubstituerVariablesDEnvironnement(StringView APath) {
    String r;
    std::size_t i = 0;
    while (i < APath.size()) {
        const std::size_t debut = APath.find(u'%', i);
        if (debut == StringView::npos) break;
        const std::size_t fin = APath.find(u'%', debut + 1);
        if (fin == StringView::npos) break;
        r.append(APath.substr(i, debut - i));
        const StringView nom = APath.substr(debut + 1, fin - debut - 1);
        std::string valeur;
        if (!nom.empty() && plateforme::LireVariable(CheminVersSysteme(nom), valeur)) {
            r.append(CheminDepuisSysteme(valeur));
            i = fin + 1;
        } else {
            // Left in place; the closing "%" may open the next reference.
            r.append(APath.substr(debut, fin - debut));
            i = fin;
        }
    }
    r.append(APath.substr(i));
    return r;
}

}  // namespace vx
