#pragma once
// The console's way to the server's asymmetric-secret service: at each call
// the peer offering the asked functions (8 for the console's entities)
// comes from the provider, and the service from that peer's proxies. No
// proxy is kept between calls, so a reconnected peer serves the next call.
//
// No peer raises "Interlocuteur non trouvé."; a peer without the service
// raises EProxyNonRecense_GraveNePasIgnorer.

#include <cstdint>

#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "transport/chiffrement/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"

namespace vx {

// The functions of the peer that serves the secret exchange.
inline constexpr std::int32_t kCapaciteInterlocuteurChiffrementAsym = 8;

class TConnexionServiceChiffrementAsymInterlocuteur
    : public Implements<TObjetInterfacable, IConnexionServiceChiffrementAsym> {
public:
    explicit TConnexionServiceChiffrementAsymInterlocuteur(
        RefPtr<IFournisseurInterlocuteur> AFournisseurInterlocuteur)
        : FFournisseurInterlocuteur(std::move(AFournisseurInterlocuteur)) {}

    // AInstance: the functions asked of the provider.
    PServiceChiffrementAsym ServiceChiffrementAsym(std::int32_t AInstance) override;

private:
    RefPtr<IFournisseurInterlocuteur> FFournisseurInterlocuteur;
};

// The console's asymmetric manager over the entity's peers.
RefPtr<TGestionChiffrementAsymSecretChiffrementSymetriqueClient> CreerGestionChiffrementAsymClient(
    RefPtr<IFournisseurInterlocuteur> AFournisseurInterlocuteur,
    std::int32_t ACapaciteInterlocuteur = kCapaciteInterlocuteurChiffrementAsym);

}  // namespace vx
