#pragma once
// The services a console calls on a controller around its login, as the
// test server serves them on one of its peers: the application login
// (ServiceLoginVelmontEssai.h), the download of its users database
// (ServiceRecupBaseUtilisateursEssai.h) and the keeping of the
// disconnection callbacks (ServiceSignalementCallbackRaisonDeconnexionEssai.h),
// over one state shared by the server's peers. Every client may ask for
// them: the login's first steps are what a client does before anything
// else, and the others refuse a client with no session.

#include <memory>
#include <string>
#include <vector>

#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"

namespace vx::essai {

// Adds the proxies to APeer's list (replacing any of the same GUIDs).
void EnregistrerServicesLoginControleurEssai(TInterlocuteur& APeer,
                                             std::shared_ptr<TEtatLoginControleurEssai> AEtat,
                                             TBaseUtilisateursEssai& ABase);

// The control socket's commands on these services (RAPPEL,
// REPONSE-AUTHENTIFICATION, JETON-RECONNEXION, and DECONNEXIONS-AS on the
// authentication they share, serveur/CommandesControleEssai.h), the line's
// fields with the name first: False for another command. Raises for a
// malformed line, and for a RAPPEL that reached no client.
bool ExecuterCommandeLoginControleurEssai(TEtatLoginControleurEssai& AEtat,
                                          const std::vector<std::string>& AChamps);

}  // namespace vx::essai
