#include "users/tables/TableUTI_ModeleAffectationUtilisateur.h"

#include <algorithm>

namespace vx {

namespace {

void TrierSansDoublons(std::vector<std::uint32_t>& ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base(
    TXiGroupeUtilisateurs* AGroupes, TXiModeleServeurDonnees* AModeles,
    TXiUtilisateur* AUtilisateurs)
    : FGroupes(AGroupes), FModeles(AModeles), FUtilisateurs(AUtilisateurs) {
    FIndexModeleUtilisateur =
        CreerIndex(true, {u"NumeroModeleServeurDonnees", u"NumeroUtilisateur"});
    FIndexGroupe = CreerIndex(false, {u"NumeroGroupeUtilisateurs"});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"});
}

void TXiModeleAffectationUtilisateur_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeModeleAffectationUtilisateur>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroGroupeUtilisateurs", FGroupes, false);
    DeclarerReferences(u"NumeroModeleServeurDonnees", FModeles, false);
    DeclarerReferences(u"NumeroUtilisateur", FUtilisateurs, false);
}

std::vector<std::uint32_t> TXiModeleAffectationUtilisateur::GetNumerosDeModele(
    std::uint32_t AModele) const {
    TypeModeleAffectationUtilisateur cle;
    cle.NumeroModeleServeurDonnees = AModele;
    return FIndexModeleUtilisateur->RechercherTous(&cle, 1);
}

std::vector<std::uint32_t> TXiModeleAffectationUtilisateur::GetGroupesDeModele(
    std::uint32_t AModele) const {
    std::vector<std::uint32_t> groupes;
    for (std::uint32_t n : GetNumerosDeModele(AModele))
        groupes.push_back(Contenu(n)->NumeroGroupeUtilisateurs);
    TrierSansDoublons(groupes);
    return groupes;
}

std::vector<std::uint32_t> TXiModeleAffectationUtilisateur::GetUtilisateursDeModeleEtGroupe(
    std::uint32_t AModele, std::uint32_t AGroupe) const {
    std::vector<std::uint32_t> utilisateurs;
    for (std::uint32_t n : GetNumerosDeModele(AModele)) {
        const TypeModeleAffectationUtilisateur* e = Contenu(n);
        if (e->NumeroGroupeUtilisateurs == AGroupe) utilisateurs.push_back(e->NumeroUtilisateur);
    }
    TrierSansDoublons(utilisateurs);
    return utilisateurs;
}

}  // namespace vx
