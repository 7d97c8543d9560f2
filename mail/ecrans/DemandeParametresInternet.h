#pragma once
// Before a screen sends mail itself: make sure the sending settings can be
// used, and otherwise let the user complete them in the settings editor
// the store knows (registered with the store, itself in the process-wide
// extensions).

#include "foundation/core/ChaineRessource.h"
#include "foundation/traces/Trace.h"
#include "mail/stockage/I_StockageParametresInternet.h"

namespace vx {

VX_RESOURCESTRING(DemandeParametresInternet_RS_EchecActualisationJetons,
                  u"L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");
VX_RESOURCESTRING(UtilitaireCP_ConnexionSMTP_RS_CompleterParametres,
                  u"Veuillez compléter vos paramètres de connexion au serveur de messagerie.");

namespace TDemandeParametresInternet {

// Opens the store's editor on its settings (the copy option hidden with
// AMasquerCopieSauvegardeMail; the connected identity's choice hidden by
// the store's option 2) and stores what the user validated. False, with
// nothing stored, when the user cancelled or there is no editor.
bool EditerParametres(IStockageParametresInternet* AStockage, bool AMasquerCopieSauvegardeMail,
                      TCustomTraceur* ATraceur);

}  // namespace TDemandeParametresInternet

// The objects of a send, once the settings are usable: incomplete settings
// or a token refresh that failed open the editor first (after telling why,
// for the refresh). A cancelled editor is a silent abort with that reason.
TypeParametresEmail GetParametresSmtpValides();

namespace TUtilitaireMailSMTP {

// True when sending may go on: the server sends, or the settings are
// complete, possibly after the user completed them (asked again until they
// are, or until the user cancels: False).
bool VerificationParamSMTP();

}  // namespace TUtilitaireMailSMTP

}  // namespace vx
