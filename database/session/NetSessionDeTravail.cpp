/*
 * Keeps a single active flag and announces each change of it, refusing to start while the table
 * base is in simulation.
 */
#include "database/session/NetSessionDeTravail.h"

#include "database/transactions/ModeBaseXi.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

TNetSessionDeTravail::TNetSessionDeTravail(TBaseXi* ABaseXi,
                                           TGestionnaireInvocateursMultiples* AGestionnaire,
                                           IControleBase* AControle, std::int32_t)
    : FGestionnaire(AGestionnaire), FBaseXi(ABaseXi), FControle(AControle) {}

bool TNetSessionDeTravail::PeutDebuterSession() {
    // A session without a table base may always start.
    return !FBaseXi || !EstBaseXiEnSimulation(*FBaseXi);
}

void TNetSessionDeTravail::DebuterSession(std::int32_t, std::int32_t, std::int32_t) {
    if (FActive || !PeutDebuterSession()) return;
    // Set before announcing, so subscribers see the new state and a nested start returns without
    // announcing twice.
    FActive = true;
    Annoncer();
}

void TNetSessionDeTravail::TerminerSession() {
    if (!FActive) return;
    FActive = false;
    Annoncer();
}

void TNetSessionDeTravail::Annoncer() {
    // Without an events manager the state still changes, silently.
    if (FGestionnaire)
        FGestionnaire->GetDiffuseurMethode<TSessionDeTravailChangeEvent>()(
            RefPtr<ISessionDeTravail>(this));
}

}  // namespace vx
