/*
 * Lists the users who can be put into a group on one data server, filtering the live users by
 * their functions and their present group there.
 */
#include "users/tables/RequetesUtilisateur.h"

namespace vx {

std::vector<std::uint32_t> TRequetesUtilisateur::GetUtilisateursAffectables(
    std::uint32_t AServeurDonnees, std::uint32_t AGroupe) const {
    // Worked out once, before the loop, so a missing group raises even when there are no users.
    const bool administration = EstGroupeAdministration(*FGroupes, AGroupe);
    std::vector<std::uint32_t> r;
    // Live numbers come ascending and once each.
    for (const TArticle<TypeUtilisateur>* article : FUtilisateurs->GetEnumerator()) {
        const std::uint32_t n = article->FNumero;
        if (FUtilisateurs->EstUtilisateurInitial(n)) continue;
        const TypeFonctionsUtilisateur fonctions = article->FContenu.FonctionsUtilisateur;
        const bool convient = administration ? fonctions.Contient(FU_AdminBasePotentiel)
                                             : !fonctions.Contient(FU_SuperAdministrateur);
        if (!convient) continue;
        const std::uint32_t groupe = FAffectations->GetGroupeDeUtilisateur(n, AServeurDonnees);
        // Group 0 means no group there. For AGroupe 5, users in 0 or 5 are kept and one in 7 is
        // not.
        if (groupe == 0 || groupe == AGroupe) r.push_back(n);
    }
    return r;
}

}  // namespace vx
