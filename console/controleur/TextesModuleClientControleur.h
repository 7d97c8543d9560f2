#pragma once
// The texts the controller client module shows the administrator: a server
// of another kind than the one expected, a version or distribution country
// the console cannot work with, a network error, a ban of this address.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "transport/tcp/EnvoiHost.h"
#include "transport/tcp/SocketTcpBoucle.h"

namespace vx {

VX_RESOURCESTRING(ModuleClientControleurOV_RS_ParametresIncorrects,
                  u"Paramètres de connexion incorrects");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ServeurAttenduControleurTrouve_S,
                  u"%s est paramétré pour se connecter au serveur mais l'adresse IP et le n° de "
                  u"port renseignés correspondent au contrôleur.");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ControleurAttenduServeurTrouve_S,
                  u"%s est paramétré pour se connecter au contrôleur mais l'adresse IP et le n° de "
                  u"port renseignés correspondent au serveur.");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_TelechargerVersionCompatible,
                  u"Télécharger la version compatible");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurGenerale, u"Erreur générale");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurEnvoi, u"Erreur d'envoi");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurLecture, u"Erreur de lecture");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ConnexionImpossible, u"Connexion impossible");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurFermeture, u"Erreur fermeture de connexion");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurAcceptation,
                  u"Problème acceptation connexion cliente");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurInconnue, u"Erreur inconnue");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_ErreurReseau_S,
                  u"Une erreur réseau est survenue (\"%s\").");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_VerifiezParametres,
                  u"Vérifiez les paramètres de communication et l'état des applications.");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_AccesSuspendu,
                  u"Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre "
                  u"accès au serveur est momentanément suspendu.\r\nVeuillez patienter avant de "
                  u"vous reconnecter.");
VX_RESOURCESTRING(ModuleClientControleurOV_RS_TitreAccesSuspendu, u"Accès au serveur suspendu !");

// The socket layer's event of a failed name lookup, which its enumeration
// does not name: it follows eeAccept.
inline constexpr int kErreurSocketRecherche = eeAccept + 1;

// The text and title of a refused server. ACause CIA_ApplicationsIncompatibles:
// the expected kind (AGenreAttendu) is not the one found, named after the
// console (ALibelleConsole). Any other cause: the console's version, CRLF,
// the server's (AHost.FStrVersion), each followed by " - " and its country
// code for CIA_DistributionsIncompatibles.
void TexteServeurIncompatible(IInformationApplication& AConsole,
                              TypeGenreApplicationVelmont AGenreAttendu,
                              const TEnvoiHostServeur& AHost,
                              TypeCauseIncompatibiliteApplication ACause, String& ATexte,
                              String& ATitre);

// "Une erreur réseau est survenue ("<what>")." CRLF and the advice line.
String TexteErreurSocket(TErrorEvent AErreur);

}  // namespace vx
