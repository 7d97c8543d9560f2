/*
 * The flag is stored before the notice, so a listener that asks the base finds it loaded; a
 * repeated True notifies again.
 */
#include "database/base/BaseXiAvecSession.h"

namespace vx {

void TBaseXiAvecSession::SetBaseChargee(bool AValeur) {
    TBaseXi::SetBaseChargee(AValeur);
    if (!AValeur || !FNotifieurSession) return;
    if (RefPtr<ISourceEvenementsImpactantSession> source = FNotifieurSession->GetSource())
        if (RefPtr<IEvenementImpactantSession> evenement = source->GetEvenement())
            evenement->Notifier(false);
}

}  // namespace vx
