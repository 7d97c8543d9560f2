#pragma once
// Waits: a condition handed to a waiter.
//
// Long operations never block with a bare system wait: they give a wait
// condition to a waiter (IAttente), which asks the condition again and
// again, sleeping in between, until the condition says the wait is over.
// Two waiters exist: TAttenteBloquante for worker threads, and the waiter
// of the main thread (TAttenteBouclePrincipale), whose wait is a nested run
// of the main loop. The condition is told whether the application is
// stopping; a wait ended that way is turned by its caller into the silent
// abort of ExceptionArretApplication, which unwinds without an error box:
//
//   attente->Attendre(condition.get(), 1000);
//   if (<the condition ended because AArretEnCours was True>)
//       throw I_Attente::ExceptionArretApplication();

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/threads/I_ReveilThread.h"

namespace vx {

VX_RESOURCESTRING(I_Attente_RS_ArretApplication, u"Arrêt de l'application en cours...");

class IConditionFinDAttente : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3A396640-40FE-44EA-BF9E-1BBC07562A9B}");
    // True when the wait is over. AArretEnCours: the application is
    // stopping. AAuRepos: the waiter is about to go idle (a condition may do
    // background work then).
    virtual bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) = 0;
};

class IAttente : public IReveilThread {
public:
    using Ancetre = IReveilThread;
    static constexpr TGUID IID = Guid("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
    // Waits until the condition is met. ADelai is the longest sleep between
    // two checks; 0: no periodic check (a wake-up, or the condition's own
    // idle check, ends a sleep).
    virtual void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) = 0;
    // True while at least one Attendre of this waiter runs.
    virtual bool AttenteEnCours() = 0;
    // Disables the application's windows for a modal wait; returns what
    // ReactiverFenetres needs to enable them again (nullptr when nothing was
    // disabled).
    virtual void* DesactiverFenetres() = 0;
    virtual void ReactiverFenetres(void* AFenetres) = 0;
};

// Met once ADelai milliseconds of the tick count have passed, or at once
// when the application is stopping; once met, it stays met.
class TConditionAttenteDelai : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionAttenteDelai(std::uint64_t ADelai);

    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;

    std::int64_t Echeance() const { return FEcheance; }

private:
    std::int64_t FEcheance;
    bool FAtteinte = false;
};

namespace I_Attente {

// Waits ADelai milliseconds through the waiter, checking every APas
// milliseconds (the whole delay in one step when APas is 0). A delay of 0
// returns at once, without the waiter.
void AttendreDelai(IAttente* AAttente, std::uint64_t ADelai, std::uint64_t APas);

// The silent abort raised by a caller whose wait ended because the
// application is stopping.
EAbort ExceptionArretApplication();

}  // namespace I_Attente

}  // namespace vx
