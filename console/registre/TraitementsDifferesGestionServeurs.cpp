/*
 * Runs additions and removals of servers later from the treatment queue, a removal being checked
 * against the registry both when its state is asked and when it runs.
 */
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
    RefPtr<IGestionServeursAdministres> ARegistre,
    RefPtr<TGestionServeurAdministreSignale> AServeur, bool AConfirmer)
    : FRegistre(std::move(ARegistre)), FServeur(std::move(AServeur)), FConfirmer(AConfirmer) {}

// The registry is searched by identifier, then the pointers are compared: a different object under
// the same identifier does not count. A null registry or server gives false.
bool TTraitementDiffereSupprimerServeur::ServeurEnregistre() {
    return FRegistre && FServeur &&
           FRegistre->GetServeur(FServeur->Identifiant()) == FServeur.get();
}

TypeEtatTraitementDiffere TTraitementDiffereSupprimerServeur::GetEtat(bool AApplicationTerminee) {
    if (!ServeurEnregistre()) return etdAbandonner;
    return TTraitementDiffere::GetEtat(AApplicationTerminee);
}

void TTraitementDiffereSupprimerServeur::Executer() {
    // Tested again because the server may have left since GetEtat answered.
    if (!ServeurEnregistre()) return;
    FRegistre->SupprimerServeur(FServeur.get(), FConfirmer);
}

}  // namespace vx
