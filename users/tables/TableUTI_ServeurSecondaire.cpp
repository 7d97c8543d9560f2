#include "users/tables/TableUTI_ServeurSecondaire.h"

namespace vx {

TXiServeurSecondaire_Base::TXiServeurSecondaire_Base(TXiServeurDonnees* AServeursDonnees)
    : FServeursDonnees(AServeursDonnees) {
    FIndexGUID = CreerIndex(true, {u"GUID"});
    FIndexServeurGenreNom = CreerIndex(true, {u"NumeroServeurDonnees", u"Genre", u"NomPublie"});
}

void TXiServeurSecondaire_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeServeurSecondaire>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroServeurDonnees", FServeursDonnees, false);
}

void TXiServeurSecondaire::RemplirValeursParDefaut(TypeServeurSecondaire& AServeur) {
    TXiServeurSecondaire_Base::RemplirValeursParDefaut(AServeur);
    AServeur.Synchronise = true;
}

std::uint32_t TXiServeurSecondaire::RechercherParGUID(const String& AGUID) const {
    TypeServeurSecondaire cle;
    cle.GUID = AGUID;
    return FIndexGUID->RechercherPremier(&cle);
}

std::uint32_t TXiServeurSecondaire::RechercherParServeurGenreNom(std::uint32_t AServeurDonnees,
                                                                 TypeGenreServeurSecondaire AGenre,
                                                                 const String& ANomPublie) const {
    TypeServeurSecondaire cle;
    cle.NumeroServeurDonnees = AServeurDonnees;
    cle.Genre = AGenre;
    cle.NomPublie = ANomPublie;
    return FIndexServeurGenreNom->RechercherPremier(&cle);
}

std::vector<std::uint32_t> TXiServeurSecondaire::GetNumerosDeServeurEtGenre(
    std::uint32_t AServeurDonnees, TypeGenreServeurSecondaire AGenre) const {
    TypeServeurSecondaire cle;
    cle.NumeroServeurDonnees = AServeurDonnees;
    cle.Genre = AGenre;
    return FIndexServeurGenreNom->RechercherTous(&cle, 2);
}

}  // namespace vx
