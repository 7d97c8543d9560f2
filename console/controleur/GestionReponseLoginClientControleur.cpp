/*
 * Turns the controller's reply to a login into one state change of the connection machine and,
 * when the login is refused, a message on the entity.
 */
#include "console/controleur/GestionReponseLoginClientControleur.h"

#include "console/controleur/MessageClientControleur.h"

namespace vx {

// FMachine is held by reference, while FEntite is a bare pointer that this object does not own: it
// must still be valid when a refusal is handled.
TGestionReponseLoginClientControleur::TGestionReponseLoginClientControleur(
    RefPtr<IManagerGestionnairesLoginClient> AGestionnaire,
    RefPtr<IMachineAEtatsClientControleurOV> AMachine, TEntiteAdministrable* AEntite)
    : TGestionReponseLogin(std::move(AGestionnaire), nullptr),
      FMachine(std::move(AMachine)),
      FEntite(AEntite) {}

// Only AResultat decides; the other values of the reply are ignored.
void TGestionReponseLoginClientControleur::TraiterReponseLogin(std::uint8_t, std::uint32_t, bool,
                                                               TypeStatutConnexion,
                                                               TypeStatutConnexion, bool,
                                                               TypeResultatReponseLogin AResultat,
                                                               const String&) {
    switch (AResultat) {
        case RRL_LoginOk:
            FMachine->SetEtat(ECC_Logue);
            break;
        // These four refusals share one text, so the user is not told which of them applied. The
        // search is suspended before the message is requested.
        case RRL_LoginInconnu:
        case RRL_MotDePasseIncorrect:
        case RRL_DroitsInsuffisants:
        case RRL_GroupeInconnu:
            FMachine->SetEtat(ECC_SuspendreRecherche);
            AfficherMessageClientControleur(
                FEntite,
                ChargerChaineRessource(GestionReponseLoginClientControleur_RS_CausesPossibles),
                ChargerChaineRessource(GestionReponseLoginClientControleur_RS_EchecIdentification));
            break;
        case RRL_UtilisateurDesactive:
            FMachine->SetEtat(ECC_SuspendreRecherche);
            AfficherMessageClientControleur(
                FEntite,
                ChargerChaineRessource(GestionReponseLoginClientControleur_RS_CompteDesactive),
                String());
            break;
        // Any other result returns the machine to ECC_ConnexionPrete with no message.
        default:
            FMachine->SetEtat(ECC_ConnexionPrete);
            break;
    }
}

}  // namespace vx
