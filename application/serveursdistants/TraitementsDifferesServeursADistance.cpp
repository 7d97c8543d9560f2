#include "application/serveursdistants/TraitementsDifferesServeursADistance.h"

namespace vx {

TTraitementDiffereSuppressionServeur::TTraitementDiffereSuppressionServeur(
    RefPtr<IListeServeursAdministresADistance> AListe, String AIdentifiant)
    : FListe(std::move(AListe)), FIdentifiant(std::move(AIdentifiant)) {}

void TTraitementDiffereSuppressionServeur::Executer() {
    FListe->SupprimerServeur(FIdentifiant);
}

TTraitementDiffereAjoutServeur::TTraitementDiffereAjoutServeur(
    RefPtr<IListeServeursAdministresADistance> AListe, TypeServeurAdministreADistance AServeur)
    : FListe(std::move(AListe)), FServeur(std::move(AServeur)) {}

void TTraitementDiffereAjoutServeur::Executer() {
    String identifiant;
    FListe->AjouterServeur(identifiant, FServeur);
}

}  // namespace vx
