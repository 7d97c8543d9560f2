#include "console/serveurhttp/entite/GestionASPublicationServeurHttpOV.h"

#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"

namespace vx {

TGestionASPublicationServeurHttpOV::TGestionASPublicationServeurHttpOV(
    TGestionServeurAdministreServeurHttpOV& AEntite, String ANomOnglet)
    : TGestionASPublicationServeurHttp(AEntite, std::move(ANomOnglet)), FServeurHttp(AEntite) {}

void TGestionASPublicationServeurHttpOV::Actualiser() {
    if (EtatDansMasque(FServeurHttp.GetEtatPublication(), kMasqueEtatsConnecte))
        TGestionASPublicationServeurHttp::Actualiser();
}

}  // namespace vx
