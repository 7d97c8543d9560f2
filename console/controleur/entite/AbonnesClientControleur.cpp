/*
 * Carries peer and login events over to the entity: a lost peer may move the state machine, a
 * login to be kept is handed to the entity, and a lock logs the session out on the server.
 */
#include "console/controleur/entite/AbonnesClientControleur.h"

#include "foundation/core/Exception.h"
#include "users/sessions/ServiceApp_Login.vxd.h"

namespace vx {

void TGestionServeurAdministreClientControleur::TAbonneInterlocuteurClient::SurDeconnexion(
    const RefPtr<IInterlocuteur>& AConnexion) {
    // A peer holding none of the controller function bits is ignored, so losing another kind of
    // peer leaves the state machine alone.
    if (!AConnexion || !(AConnexion->GetFonctions() & kFonctionsInterlocuteurControleur)) return;
    if (auto* machine = FEntite->Machine()) machine->SetEtat(ECC_DeconnecteDuControleur);
}

void TGestionServeurAdministreClientControleur::TAbonneEvenementLogin::SurMemorisationLogin(
    const TypeLoginChiffreV2& ALogin) {
    FEntite->SetLoginSaisi(TypeLoginChiffre(ALogin));
}

void TGestionServeurAdministreClientControleur::TAbonneEvenementLogin::SurDeLogin(
    bool ASurVerrouillage) {
    if (!ASurVerrouillage) return;
    // The logout needs a peer, a current session and the login service; if one is missing, nothing
    // is sent.
    RefPtr<IInterlocuteur> interlocuteur =
        FEntite->GetInterlocuteur(kFonctionsInterlocuteurControleur);
    if (!interlocuteur) return;
    RefPtr<ISessionUtilisateurComplete> session =
        Supports<ISessionUtilisateurComplete>(FEntite->GestionSessions().GetSessionCourante());
    if (!session) return;
    RefPtr<IInterface> service;
    if (!interlocuteur->GetListeProxies().TryGetServiceDeGuid(IServiceLoginVelmont::IID, service))
        return;
    if (RefPtr<IServiceLoginVelmont> login = Supports<IServiceLoginVelmont>(service))
        login->SeDeloguer(session->GetIdSession());
}

}  // namespace vx
