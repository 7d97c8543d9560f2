#include "users/tables/TableUTI_AffectationUtilisateur.h"

#include <algorithm>

namespace vx {

TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs* AGroupes,
                                                               TXiServeurDonnees* AServeursDonnees,
                                                               TXiUtilisateur* AUtilisateurs)
    : FGroupes(AGroupes), FServeursDonnees(AServeursDonnees), FUtilisateurs(AUtilisateurs) {
    FIndexServeurUtilisateur = CreerIndex(true, {u"NumeroServeurDonnees", u"NumeroUtilisateur"});
    FIndexGroupe = CreerIndex(false, {u"NumeroGroupeUtilisateurs"});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeAffectationUtilisateur>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroGroupeUtilisateurs", FGroupes, false);
    DeclarerReferences(u"NumeroServeurDonnees", FServeursDonnees, false);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

void TXiAffectationUtilisateur::RemplirValeursParDefaut(TypeAffectationUtilisateur& AAffectation) {
    TXiAffectationUtilisateur_Base::RemplirValeursParDefaut(AAffectation);
    AAffectation.Synchronise = true;
}

std::uint32_t TXiAffectationUtilisateur::GetNumeroAffectation(std::uint32_t AServeurDonnees,
                                                              std::uint32_t AUtilisateur) const {
    TypeAffectationUtilisateur cle;
    cle.NumeroServeurDonnees = AServeurDonnees;
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexServeurUtilisateur->RechercherPremier(&cle);
}

std::vector<std::uint32_t> TXiAffectationUtilisateur::GetAffectationsDuGroupe(
    std::uint32_t AGroupe) const {
    TypeAffectationUtilisateur cle;
    cle.NumeroGroupeUtilisateurs = AGroupe;
    return FIndexGroupe->RechercherTous(&cle);
}

std::vector<std::uint32_t> TXiAffectationUtilisateur::GetUtilisateursDuGroupeSurServeur(
    std::uint32_t AGroupe, std::uint32_t AServeurDonnees) const {
    std::vector<std::uint32_t> r;
    for (std::uint32_t n : GetAffectationsDuGroupe(AGroupe)) {
        const TypeAffectationUtilisateur* a = Contenu(n);
        if (a->NumeroServeurDonnees != AServeurDonnees) continue;
        if (std::find(r.begin(), r.end(), a->NumeroUtilisateur) == r.end())
            r.push_back(a->NumeroUtilisateur);
    }
    return r;
}

std::uint32_t TXiAffectationUtilisateur::LireAffectation(
    std::uint32_t AUtilisateur, std::uint32_t AServeurDonnees,
    TypeAffectationUtilisateur& AAffectation) const {
    const std::uint32_t n = GetNumeroAffectation(AServeurDonnees, AUtilisateur);
    if (n != 0) AAffectation = *Contenu(n);
    return n;
}

std::uint32_t TXiAffectationUtilisateur::GetGroupeDeUtilisateur(
    std::uint32_t AUtilisateur, std::uint32_t AServeurDonnees) const {
    if (FUtilisateurs->EstUtilisateurInitial(AUtilisateur))
        return FGroupes->GetGroupeAdministration();
    const std::uint32_t n = GetNumeroAffectation(AServeurDonnees, AUtilisateur);
    return n != 0 ? Contenu(n)->NumeroGroupeUtilisateurs : 0;
}

bool TXiAffectationUtilisateur::GroupeSansAffectation(std::uint32_t AGroupe) const {
    TypeAffectationUtilisateur cle;
    cle.NumeroGroupeUtilisateurs = AGroupe;
    return FIndexGroupe->RechercherPremier(&cle) == 0;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurServeur(std::uint32_t AUtilisateur,
                                                            std::uint32_t AServeurDonnees) const {
    if (FUtilisateurs->EstUtilisateurInitial(AUtilisateur)) return true;
    const std::uint32_t n = GetNumeroAffectation(AServeurDonnees, AUtilisateur);
    if (n == 0) return false;
    const TypeGroupeUtilisateurs* groupe = FGroupes->Contenu(Contenu(n)->NumeroGroupeUtilisateurs);
    return groupe && groupe->Autorisations == GA_Admin;
}

std::int32_t TXiAffectationUtilisateur::UtilisateurAffecte(std::uint32_t AUtilisateur) const {
    if (!FUtilisateurs->ArticleExiste(AUtilisateur)) return 0;
    if (FUtilisateurs->EstUtilisateurInitial(AUtilisateur)) return 1;
    TypeAffectationUtilisateur cle;
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexUtilisateur->RechercherPremier(&cle) != 0 ? 1 : 0;
}

}  // namespace vx
