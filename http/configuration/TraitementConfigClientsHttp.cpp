#include "http/configuration/TraitementConfigClientsHttp.h"

#include "http/configuration/ThreadConfigClientsHttp.h"

namespace vx {

void TTraitementConfigClientsHttp::Achever() {
    FAcheve.store(true, std::memory_order_release);
    if (FReveilThread) FReveilThread->Reveiller(nullptr);
}

void TThreadTraitementConfigClientsHttp::Execute() {
    // Whatever the work did, the configuration thread must hear of its end,
    // or its treatment would never be collected.
    const auto signalerFin = [this] {
        FTermine.store(true, std::memory_order_release);
        FThreadConfig->SignalerEvenement();
    };
    try {
        Executer();
    } catch (...) {
        signalerFin();
        throw;
    }
    signalerFin();
}

bool TConditionFinDAttenteTraitementConfigClientsHttp::AttenteTerminee(bool, bool) {
    if (FThreadConfig->Finished())
        std::rethrow_exception(FThreadConfig->GetExceptionNonGeree(true, true));
    return FTraitement->GetAcheve();
}

}  // namespace vx
