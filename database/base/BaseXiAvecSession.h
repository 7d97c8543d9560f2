#pragma once
// TBaseXiAvecSession: a table base that knows the current user's session
// (the users base derives from it), and tells the sessions when it becomes
// loaded.

#include "database/base/BaseXi.h"
#include "database/base/SessionsUtilisateurs.h"

namespace vx {

class TBaseXiAvecSession : public TBaseXi {
public:
    TBaseXiAvecSession(std::int32_t AGenre,
                       RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
                       RefPtr<INotifieurEventImpactantSession> ANotifieurSession)
        : TBaseXi(AGenre),
          FNotifieurSession(std::move(ANotifieurSession)),
          FAccesseurSession(std::move(AAccesseurSession)) {}

    // Nil without accessor or session.
    RefPtr<ISessionUtilisateur> GetSessionCourante() const {
        return FAccesseurSession ? FAccesseurSession->GetSessionCourante() : nullptr;
    }
    TQui* GetQui() const {
        RefPtr<ISessionUtilisateur> session = GetSessionCourante();
        return session ? session->GetQui() : nullptr;
    }
    TDictionnaireExtensions* GetExtensionsSession() const {
        RefPtr<ISessionUtilisateur> session = GetSessionCourante();
        return session ? session->GetExtensions() : nullptr;
    }

    void SetBaseChargee(bool AValeur) override;

private:
    RefPtr<INotifieurEventImpactantSession> FNotifieurSession;
    RefPtr<IAccesseurLectureSessionCourante> FAccesseurSession;
};

}  // namespace vx
