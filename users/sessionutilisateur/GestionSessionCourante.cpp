#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx {

RefPtr<ISessionUtilisateur> TGestionSessionCourante::GetSessionCourante() {
    return RefPtr<ISessionUtilisateur>(FSessionCourante.get());
}

void TGestionSessionCourante::SetSessionCourante(ISessionUtilisateurComplete* ASession) {
    FSessionCourante = RefPtr<ISessionUtilisateurComplete>(ASession);
}

RefPtr<IAccesseurLectureSessionCourante> CreerGestionSessionCourante() {
    return RefPtr<IAccesseurLectureSessionCourante>(Creer<TGestionSessionCourante>());
}

RefPtr<ISessionUtilisateurComplete> SessionCouranteComplete(
    IAccesseurLectureSessionCourante* AAccesseur) {
    if (!AAccesseur) return nullptr;
    RefPtr<ISessionUtilisateur> session = AAccesseur->GetSessionCourante();
    return session ? Supports<ISessionUtilisateurComplete>(session) : nullptr;
}

}  // namespace vx
