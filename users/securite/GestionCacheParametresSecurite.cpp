#include "users/securite/GestionCacheParametresSecurite.h"

namespace vx {

bool TGestionCacheParametresSecurite::GetServiceSecurite(
    RefPtr<IServiceSecuriteServeurTCP>& AService) {
    AService.reset();
    RefPtr<IInterlocuteur> interlocuteur;
    if (!GetInterlocuteur(interlocuteur) || !interlocuteur) return false;
    RefPtr<IInterface> service;
    if (!interlocuteur->GetListeProxies().TryGetServiceDeGuid(IServiceSecuriteServeurTCP::IID,
                                                              service))
        return false;
    AService = Supports<IServiceSecuriteServeurTCP>(service);
    return static_cast<bool>(AService);
}

void TGestionCacheParametresSecurite::Actualiser() {
    RefPtr<IServiceSecuriteServeurTCP> service;
    if (!GetServiceSecurite(service)) return;
    service->GetParametres(FNiveauSecurite, FFiltrageDesApplications, FGererParInterdiction,
                           FInterdictionApplication, FPlagesIpBlacklistage);
    FPostesConnectes = service->GetListePostesConnectes();
    FDatesSaturation = service->GetDatesSaturation();
}

bool TGestionASCacheParametresSecurite::GetInterlocuteur(RefPtr<IInterlocuteur>& AInterlocuteur) {
    AInterlocuteur = FEntite ? FEntite->TrouverInterlocuteur(FCapacite) : nullptr;
    return static_cast<bool>(AInterlocuteur);
}

}  // namespace vx
