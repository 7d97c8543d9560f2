#include "console/barre/SuppressionServeurDifferee.h"

namespace vx {

TTraitementDiffereSupprimerServeurTuile::TTraitementDiffereSupprimerServeurTuile(
    RefPtr<IGestionServeursAdministres> AGestion, TGestionServeurAdministreSignale* AServeur,
    bool AConfirmer)
    : TTraitementDiffereAbonneEntiteAdministrable(AServeur),
      FGestion(std::move(AGestion)),
      FConfirmer(AConfirmer) {}

void TTraitementDiffereSupprimerServeurTuile::ExecuterSurEntite(TEntiteAdministrable& AEntite) {
    if (auto* serveur = dynamic_cast<TGestionServeurAdministreSignale*>(&AEntite))
        FGestion->SupprimerServeur(serveur, FConfirmer);
}

}  // namespace vx
