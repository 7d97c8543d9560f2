#pragma once
// What the order layer's peer serves: the one place where its services and
// the notifications it pushes are registered (the notifications go out to
// every client that fetched the peer's proxies).

#include <memory>

#include "invocation/reseau/InterlocuteurReseau.h"

namespace vx::essai {

class TServeurBaseUtilisateursEssai;
class TEtatLoginControleurEssai;
class TConnexionServeurSecondaireEssai;

// What the services stand on: the process's users database, and the state
// of the controller-side login its end points share.
struct ContexteServicesOrdresEssai {
    TServeurBaseUtilisateursEssai& BaseUtilisateurs;
    std::shared_ptr<TEtatLoginControleurEssai> LoginControleur;
    // The server's own connection to the controller, as a secondary
    // server's (none: not served).
    TConnexionServeurSecondaireEssai* ConnexionSecondaire = nullptr;
};

void EnregistrerServicesOrdresEssai(TInterlocuteurReseau& APeer,
                                    const ContexteServicesOrdresEssai& AContexte);

}  // namespace vx::essai
