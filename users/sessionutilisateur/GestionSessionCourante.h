#pragma once
// The holder of an entity's current session: the bases and the annex data
// of remote calls read it (IAccesseurLectureSessionCourante) without
// knowing the sessions manager, which alone writes it
// (IGestionSessionCourante).

#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

class TGestionSessionCourante
    : public Implements<TObjetInterfacable, IAccesseurLectureSessionCourante,
                        IGestionSessionCourante> {
public:
    RefPtr<ISessionUtilisateur> GetSessionCourante() override;
    void SetSessionCourante(ISessionUtilisateurComplete* ASession) override;

private:
    RefPtr<ISessionUtilisateurComplete> FSessionCourante;
};

RefPtr<IAccesseurLectureSessionCourante> CreerGestionSessionCourante();

// The current session as the users layer handles it; nil when none (or
// when the holder holds another kind of session).
RefPtr<ISessionUtilisateurComplete> SessionCouranteComplete(
    IAccesseurLectureSessionCourante* AAccesseur);

}  // namespace vx
