#pragma once
// The users services the test server offers: authentication (with its
// one-way companion) over the users of an accounts file, the management of
// the first super-administrator, the secret exchange and network security,
// each a double of this folder behind a serving proxy.

#include <memory>

#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

namespace vx::essai {

// Adds the proxies to the peer's list (replacing any of the same GUIDs);
// the authentication works on AEtat (shared by the server's peers), keys
// and grants the channels of APeer, the peer that serves it, and hands out
// token logins when AJetonsPermis (TServiceASAuthentificationEssai). With
// ABase, the users' management (TServiceASGestionUtilisateursEssai) is
// served on it too.
void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                          std::shared_ptr<TEtatAuthentificationEssai> AEtat,
                                          TInterlocuteur* APeer, bool AJetonsPermis,
                                          TBaseUtilisateursEssai* ABase);
// The secret exchange alone (TServiceChiffrementAsymEssai), for a peer that
// sends users bases without the other users services: a console opens the
// secret block of a base it downloaded through the peer that sent it.
void EnregistrerServiceSecretEssai(TListeProxiesServicesInvocables& AProxies);

// The same with the default accounts file's users, for a peer called in
// this process only (raises as TComptesEssai when that file does not
// read).
void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies);

}  // namespace vx::essai
