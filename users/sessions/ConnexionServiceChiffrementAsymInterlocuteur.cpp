#include "users/sessions/ConnexionServiceChiffrementAsymInterlocuteur.h"

namespace vx {

PServiceChiffrementAsym TConnexionServiceChiffrementAsymInterlocuteur::ServiceChiffrementAsym(
    std::int32_t AInstance) {
    const RefPtr<IInterlocuteur> interlocuteur =
        FFournisseurInterlocuteur->GetInterlocuteur(AInstance);
    const RefPtr<IInterface> service = interlocuteur->GetListeProxies().GetServiceDeGuid(
        IServiceChiffrementAsymSecretChiffrementSymetrique::IID);
    return Supports<IServiceChiffrementAsymSecretChiffrementSymetrique>(service);
}

RefPtr<TGestionChiffrementAsymSecretChiffrementSymetriqueClient> CreerGestionChiffrementAsymClient(
    RefPtr<IFournisseurInterlocuteur> AFournisseurInterlocuteur,
    std::int32_t ACapaciteInterlocuteur) {
    return Creer<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(
        RefPtr<IConnexionServiceChiffrementAsym>(
            Creer<TConnexionServiceChiffrementAsymInterlocuteur>(
                std::move(AFournisseurInterlocuteur))),
        ACapaciteInterlocuteur);
}

}  // namespace vx
