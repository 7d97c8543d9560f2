#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx {

TXiGroupeUtilisateurs_Base::TXiGroupeUtilisateurs_Base() {
    FIndexNom = CreerIndex(true, {u"Nom"});
    FIndexAutorisations = CreerIndex(false, {u"Autorisations", u"Nom"});
    FIndexOrigineCreation = CreerIndexModeIndex(
        [this](const TypeGroupeUtilisateurs& AGroupe) { return ModeIndexOrigineCreation(AGroupe); },
        {u"OrigineCreation"});
}

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(bool AGroupeAdministrationDesigne)
    : FGroupeAdministrationDesigne(AGroupeAdministrationDesigne) {}

void TXiGroupeUtilisateurs::RemplirValeursParDefaut(TypeGroupeUtilisateurs& AGroupe) {
    TXiGroupeUtilisateurs_Base::RemplirValeursParDefaut(AGroupe);
    AGroupe.Autorisations = GA_Modif;
    AGroupe.DeconnexionAuto = false;
    AGroupe.DelaiDeconnexion = kDelaiDeconnexionParDefaut;
    AGroupe.Synchronise = true;
    AGroupe.OrigineCreation = OCGU_Utilisateur;
}

TypeModeIndexation TXiGroupeUtilisateurs::ModeIndexOrigineCreation(
    const TypeGroupeUtilisateurs& AGroupe) {
    return AGroupe.OrigineCreation >= OCGU_Admin && AGroupe.OrigineCreation <= OCGU_Mairie
               ? modeUnique
               : modeNonIndexe;
}

std::uint32_t TXiGroupeUtilisateurs::GetNumeroDOrigineCreation(
    TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    TypeGroupeUtilisateurs cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->RechercherPremier(&cle);
}

void TXiGroupeUtilisateurs::DefinirGroupeAdministration(std::uint32_t ANumero) {
    if (!FGroupeAdministrationDesigne)
        throw Exception(TableUTI_GroupeUtilisateurs_RS_AppelInterdit);
    // The number is part of the saved state: the pending levels must keep
    // it as it was.
    OuvrirNiveauxEnAttente();
    FGroupeAdministration = ANumero;
    ProtegerGroupe(ANumero);
}

std::uint32_t TXiGroupeUtilisateurs::GetGroupeAdministration() const {
    if (FGroupeAdministrationDesigne) return FGroupeAdministration;
    TypeGroupeUtilisateurs cle;
    cle.Autorisations = GA_Admin;
    return FIndexAutorisations->RechercherPremier(&cle, 1);
}

std::uint32_t TXiGroupeUtilisateurs::GetNumeroDeNom(const String& ANom) const {
    TypeGroupeUtilisateurs cle;
    cle.Nom = ANom;
    return FIndexNom->RechercherPremier(&cle);
}

std::vector<std::uint32_t> TXiGroupeUtilisateurs::GetNumerosDAutorisation(
    TypeGenreAutorisation AGenre) const {
    TypeGroupeUtilisateurs cle;
    cle.Autorisations = AGenre;
    return FIndexAutorisations->RechercherTous(&cle, 1);
}

bool TXiGroupeUtilisateurs::AutoriserModification(std::uint32_t ANumero) {
    return TXiGroupeUtilisateurs_Base::AutoriserModification(ANumero) &&
           !FGroupesProteges.Contains(ANumero);
}

bool TXiGroupeUtilisateurs::AutoriserSuppression(std::uint32_t ANumero) {
    return TXiGroupeUtilisateurs_Base::AutoriserSuppression(ANumero) &&
           !FGroupesProteges.Contains(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
    TXiGroupeUtilisateurs_Base::Vider();
    FGroupeAdministration = 0;
}

void TXiGroupeUtilisateurs::CopierEtat(TEtatXi& AEtat) const {
    TXiGroupeUtilisateurs_Base::CopierEtat(AEtat);
    static_cast<TEtatGroupes&>(AEtat).FGroupeAdministration = FGroupeAdministration;
}

void TXiGroupeUtilisateurs::RestaurerEtat(const TEtatXi& AEtat) {
    TXiGroupeUtilisateurs_Base::RestaurerEtat(AEtat);
    FGroupeAdministration = static_cast<const TEtatGroupes&>(AEtat).FGroupeAdministration;
}

bool EstGroupeAdministration(const TXiGroupeUtilisateurs& AGroupes, std::uint32_t ANumero) {
    TypeGroupeUtilisateurs groupe;
    AGroupes.LireExistant(ANumero, groupe);
    return groupe.Autorisations == GA_Admin;
}

}  // namespace vx
