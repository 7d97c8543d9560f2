#include "users/tables/TableUTI_ServeurDonnees.h"

namespace vx {

TXiServeurDonnees_Base::TXiServeurDonnees_Base() {
    FIndexGUID = CreerIndex(true, {u"GUID"});
    FIndexNomSysteme = CreerIndex(true, {u"NomSysteme"});
    FIndexNomPublie = CreerIndexModeIndex(
        [this](const TypeServeurDonnees& AServeur) { return ModeIndexationNomPublie(AServeur); },
        {u"NomPublie"});
}

void TXiServeurDonnees::RemplirValeursParDefaut(TypeServeurDonnees& AServeur) {
    TXiServeurDonnees_Base::RemplirValeursParDefaut(AServeur);
    AServeur.Synchronise = true;
}

TypeModeIndexation TXiServeurDonnees::ModeIndexationNomPublie(const TypeServeurDonnees& AServeur) {
    return AServeur.NomPublie.empty() ? modeNonIndexe : modeUnique;
}

void TXiServeurDonnees::SetNumeroServeurDonneesProtege(std::uint32_t ANumero) {
    // The pending levels must save the number as it was.
    OuvrirNiveauxEnAttente();
    FNumeroServeurDonneesProtege = ANumero;
}

std::uint32_t TXiServeurDonnees::GetNumeroDeNomSysteme(const String& ANomSysteme) const {
    TypeServeurDonnees cle;
    cle.NomSysteme = ANomSysteme;
    return FIndexNomSysteme->RechercherPremier(&cle);
}

bool TXiServeurDonnees::AutoriserSuppression(std::uint32_t ANumero) {
    if (ANumero != 0 && ANumero == FNumeroServeurDonneesProtege) return false;
    return TXiServeurDonnees_Base::AutoriserSuppression(ANumero);
}

void TXiServeurDonnees::Vider() {
    TXiServeurDonnees_Base::Vider();
    FNumeroServeurDonneesProtege = 0;
}

void TXiServeurDonnees::CopierEtat(TEtatXi& AEtat) const {
    TXiServeurDonnees_Base::CopierEtat(AEtat);
    static_cast<TEtatServeursDonnees&>(AEtat).FNumeroServeurDonneesProtege =
        FNumeroServeurDonneesProtege;
}

void TXiServeurDonnees::RestaurerEtat(const TEtatXi& AEtat) {
    TXiServeurDonnees_Base::RestaurerEtat(AEtat);
    if (FMonoServeur)
        FNumeroServeurDonneesProtege =
            static_cast<const TEtatServeursDonnees&>(AEtat).FNumeroServeurDonneesProtege;
}

}  // namespace vx
