#include "users/login/GestionnaireLoginClientBase.h"

#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {

TGestionnaireLoginClientBase::TGestionnaireLoginClientBase(
    TypeCollaborateursLoginClient ACollaborateurs)
    : FCollaborateurs(std::move(ACollaborateurs)) {
    if (FCollaborateurs.Sessions)
        FSessionCourante = FCollaborateurs.Sessions->GetAccesseurSessionCourante();
}

RefPtr<IInterlocuteur> TGestionnaireLoginClientBase::InterlocuteurConnecte() {
    if (!FCollaborateurs.FournisseurInterlocuteur) return nullptr;
    return FCollaborateurs.FournisseurInterlocuteur->TrouverInterlocuteur(
        FCollaborateurs.FonctionsInterlocuteur);
}

RefPtr<IInterlocuteur> TGestionnaireLoginClientBase::InterlocuteurRequis() {
    RefPtr<IInterlocuteur> peer = InterlocuteurConnecte();
    if (!peer) throw Exception(I_Interlocuteur_RS_InterlocuteurNonTrouve);
    return peer;
}

TGUID TGestionnaireLoginClientBase::IdSessionCourante() {
    if (!FSessionCourante) return TGUID{};
    RefPtr<ISessionUtilisateurComplete> session =
        Supports<ISessionUtilisateurComplete>(FSessionCourante->GetSessionCourante());
    return session ? session->GetIdSession() : TGUID{};
}

}  // namespace vx
