#include "users/sessionutilisateur/NotifieursSession.h"

namespace vx {

TNotifieurChangementSession::TNotifieurChangementSession()
    : FInvocateur(CreerInvocateurMultiple(TypeInfoDe<INotifSession>(), geiAbandonner)) {}

TNotifieurEventImpactantSession::TNotifieurEventImpactantSession()
    : FInvocateur(
          CreerInvocateurMultiple(TypeInfoDe<INotifImpactSessionsUtilisateur>(), geiAbandonner)) {}

RefPtr<ISourceEvenementsImpactantSession> TNotifieurEventImpactantSession::GetSource() {
    return RefPtr<ISourceEvenementsImpactantSession>(this);
}

RefPtr<IEvenementImpactantSession> TNotifieurEventImpactantSession::GetEvenement() {
    return RefPtr<IEvenementImpactantSession>(this);
}

void TNotifieurEventImpactantSession::Notifier(bool AValeur) {
    // One event only, of ordinal 0.
    if (AValeur) return;
    TInvocateurMultiple<INotifImpactSessionsUtilisateur>(FInvocateur)
        .GetDiffuseur()
        ->SurEvenementImpactantSessions(EIS_ChargementBase);
}

}  // namespace vx
