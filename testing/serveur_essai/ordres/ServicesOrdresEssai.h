#pragma once
// What the order layer's peer serves: the one place where its services and
// the notifications it pushes are registered (the notifications go out to
// every client that fetched the peer's proxies).

#include "invocation/reseau/InterlocuteurReseau.h"

namespace vx::essai {

class TServeurBaseUtilisateursEssai;

// What the services stand on: the process's users database.
struct ContexteServicesOrdresEssai {
    TServeurBaseUtilisateursEssai& BaseUtilisateurs;
};

void EnregistrerServicesOrdresEssai(TInterlocuteurReseau& APeer,
                                    const ContexteServicesOrdresEssai& AContexte);

}  // namespace vx::essai
