#include "console/registre/GestionSignalementServeursAdministrables.h"

#include <utility>

namespace vx {

TGestionSignalementServeursAdministrables::TGestionSignalementServeursAdministrables(
    IRechargementServeursSignales* ARegistre, RefPtr<IGestionTraitementDiffere> ATraitements,
    String APrefixe, RefPtr<IAttente> AAttente)
    : FRegistre(ARegistre),
      FTraitements(std::move(ATraitements)),
      FAttente(std::move(AAttente)),
      FNomTubeDeclaration(APrefixe + u"\\Declaration"),
      FNomTubeDiffusion(APrefixe + u"\\Diffusion") {}

TGestionSignalementServeursAdministrables::~TGestionSignalementServeursAdministrables() = default;

}  // namespace vx
