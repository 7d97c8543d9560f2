#pragma once
// TNetSessionDeTravail: the work session of a base, active from its first
// change not yet saved to the next write. Its subscribers hear each change
// of state (TSessionDeTravailChangeEvent through the base's events
// manager). A base in simulation (a local transaction open) never starts
// one: what it changes is not kept.

#include <cstdint>

#include "database/netbase/FichierNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TBaseXi;
class IControleBase;

using TSessionDeTravailChangeEvent = void(const RefPtr<ISessionDeTravail>& ASession);

class TNetSessionDeTravail : public Implements<TObjetInterfacable, ISessionDeTravail> {
public:
    // The engine owns the session: table base, events manager and control
    // are held by plain pointers. AValeur is not used.
    TNetSessionDeTravail(TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaire,
                         IControleBase* AControle, std::int32_t AValeur);

    // Tells the subscribers only when the session was active.
    void TerminerSession() override;
    // Tells the subscribers only when it becomes active.
    void DebuterSession(std::int32_t A1, std::int32_t A2, std::int32_t A3) override;
    bool EstActive() override { return FActive; }

    virtual bool PeutDebuterSession();

private:
    void Annoncer();

    TGestionnaireInvocateursMultiples* FGestionnaire;
    bool FActive = false;
    TBaseXi* FBaseXi;
    IControleBase* FControle;
};

}  // namespace vx
