#pragma once
// TGestionReponseLoginClientControleur: the controller entity's handler of
// the outcome of a login (the registry's TEvenementReponseLoginClient).
// Accepted (0): the machine finishes the login. Refused for the login, the
// password, the rights or the group (1 to 4), or for a deactivated account
// (18): the search stops and the administrator is told why. Any other
// answer: back to the connection ready, where the tick asks for the login
// again while the entity is shown.

#include "console/controleur/I_MachineAEtatsClientControleurOV.h"
#include "console/entites/EntiteAdministrable.h"
#include "foundation/core/ChaineRessource.h"
#include "users/login/GestionnairesLoginClient.h"

namespace vx {

VX_RESOURCESTRING(GestionReponseLoginClientControleur_RS_CausesPossibles,
                  u"Causes possibles : \r\n- identifiant invalide\r\n- mot de passe "
                  u"incorrect\r\n- autorisations insuffisantes");
VX_RESOURCESTRING(GestionReponseLoginClientControleur_RS_EchecIdentification,
                  u"Échec lors de l'identification");
VX_RESOURCESTRING(GestionReponseLoginClientControleur_RS_CompteDesactive,
                  u"Votre compte a été désactivé.");

class TGestionReponseLoginClientControleur : public TGestionReponseLogin {
public:
    // AEntite is not owned: the entity owns this handler.
    TGestionReponseLoginClientControleur(RefPtr<IManagerGestionnairesLoginClient> AGestionnaire,
                                         RefPtr<IMachineAEtatsClientControleurOV> AMachine,
                                         TEntiteAdministrable* AEntite);

    void TraiterReponseLogin(std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
                             bool ARelogin, TypeStatutConnexion AStatutDemande,
                             TypeStatutConnexion AStatutObtenu, bool ARetrogradeEnConsult,
                             TypeResultatReponseLogin AResultat, const String& AMessage) override;

private:
    RefPtr<IMachineAEtatsClientControleurOV> FMachine;
    TEntiteAdministrable* FEntite;
};

}  // namespace vx
