#pragma once
// The test server's double of the users-database services: the fourteen
// interfaces of users/services/, one double each (services/), each call
// applied to the server's users database (TBaseUtilisateursEssai) in one
// transaction, whose commands then go to the clients' copies as a server's
// do.
//
// Article numbers are the server's: a copy that applied every command from
// an empty base numbers its articles alike. What a call refuses (a missing
// article, a duplicate, a reference) comes back as the tables' exception,
// and nothing of that call is kept. A password definition is read in the
// double's form (DefinitionMotDePasseEssai.h); a whole users database sent
// as a file is merged as ImportBaseUtilisateursEssai.h says.

#include "foundation/core/ChaineRessource.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/FournisseurChiffreursBaseUtilisateursEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur,
                  u"L'opération a échoué pour certains articles");
VX_RESOURCESTRING(ServicesBaseUtilisateursEssai_RS_AucuneAffectation,
                  u"L'utilisateur n'est pas affecté à ce groupe sur ce serveur");

// Adds the fifteen services over ABase, and the password rules' script
// (IServiceScriptParametresSaisieMotsDePasseEssai), to AProxies (replacing any of the
// same GUIDs). ABase must outlive the proxies.
void EnregistrerServicesBaseUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                              TBaseUtilisateursEssai& ABase);

}  // namespace vx::essai
