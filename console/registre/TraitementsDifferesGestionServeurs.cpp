#include "console/registre/TraitementsDifferesGestionServeurs.h"

#include "console/registre/GestionServeursAdministres.h"

namespace vx {

TTraitementDiffereAjoutServeurADistance::TTraitementDiffereAjoutServeurADistance(
    RefPtr<TGestionServeursAdministres> ARegistre, String AIdentifiant)
    : FRegistre(std::move(ARegistre)), FIdentifiant(std::move(AIdentifiant)) {}

void TTraitementDiffereAjoutServeurADistance::Executer() {
    FRegistre->AjouterServeurADistance(FIdentifiant);
}

TTraitementDiffereSupprimerServeur::TTraitementDiffereSupprimerServeur(
    RefPtr<TGestionServeursAdministres> ARegistre,
    RefPtr<TGestionServeurAdministreSignale> AServeur, bool AConfirmer)
    : FRegistre(std::move(ARegistre)), FServeur(std::move(AServeur)), FConfirmer(AConfirmer) {}

void TTraitementDiffereSupprimerServeur::Executer() {
    if (FRegistre->GetServeur(FServeur->Identifiant()) != FServeur.get()) return;
    FRegistre->SupprimerServeur(FServeur.get(), FConfirmer);
}

}  // namespace vx
