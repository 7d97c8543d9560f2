#include "console/serveurhttp/entite/ConsultationEtatPublicationClientASServeurHttp.h"

#include "console/entites/EntiteAdministrable.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"

namespace vx {

bool TConsultationEtatPublicationClientASServeurHttp::EstPublie() {
    auto* publication =
        FEntite ? FEntite->GetExtension<TGestionASPublicationServeurHttp>() : nullptr;
    return publication && publication->Infos().Publie;
}

}  // namespace vx
