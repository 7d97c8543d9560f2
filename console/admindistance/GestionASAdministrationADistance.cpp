/*
 * Keeps the last remote administration settings read from a server, for the tab to display. The
 * constructor registers the object with its entity, which is how De finds the same one on later
 * calls.
 */
#include "console/admindistance/GestionASAdministrationADistance.h"

#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

TGestionASAdministrationADistance::TGestionASAdministrationADistance(
    TGestionServeurAdministre* AEntite)
    // The entity frees it: a last release must not.
    : Implements(false), FEntite(AEntite) {
    AEntite->AjouterExtension(this, true, true, true);
}

TGestionASAdministrationADistance* TGestionASAdministrationADistance::De(
    TGestionServeurAdministre* AEntite) {
    if (auto* extension = AEntite->GetExtension<TGestionASAdministrationADistance>())
        return extension;
    return new TGestionASAdministrationADistance(AEntite);
}

void TGestionASAdministrationADistance::Actualiser() {
    RefPtr<IServiceASAdministrationDistance> service;
    if (!FEntite->TryGetService(service)) return;
    // Cleared only once the service is obtained, so a server without it keeps the old values.
    FParametres = {};
    FPlagesIp = {};
    FMessageErreurActivation.clear();
    service->GetParametresAdministration(FParametres, FPlagesIp, FMessageErreurActivation);
}

}  // namespace vx
