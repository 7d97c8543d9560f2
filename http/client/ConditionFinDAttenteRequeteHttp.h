#pragma once
// The end of a request's wait: notifications are waiting in its queue, or
// (when it is given the request's interruption flag) the request was
// interrupted or the application is stopping. Without the interruption
// flag only notifications end the wait: that is how a request being closed
// waits for its last notification whatever happens around it.

#include <atomic>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class TConditionFinDAttenteRequeteHttp
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    // The flags belong to the request and outlive the condition.
    TConditionFinDAttenteRequeteHttp(const std::atomic<bool>& ANotificationEnAttente,
                                     const std::atomic<bool>* AInterrompue)
        : FNotificationEnAttente(ANotificationEnAttente), FInterrompue(AInterrompue) {}

    bool AttenteTerminee(bool AArretEnCours, bool /*AAuRepos*/) override {
        if (FNotificationEnAttente.load()) return true;
        return FInterrompue && (AArretEnCours || FInterrompue->load());
    }

private:
    const std::atomic<bool>& FNotificationEnAttente;
    const std::atomic<bool>* FInterrompue;
};

}  // namespace vx
