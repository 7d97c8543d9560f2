#pragma once
// The users services the test server offers: authentication (with its
// one-way companion), the secret exchange and network security, each a
// double of this folder behind a serving proxy.

#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx::essai {

// Adds the proxies to the peer's list (replacing any of the same GUIDs).
void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies);

}  // namespace vx::essai
