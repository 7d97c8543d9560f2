#pragma once
// The main loop of the UI thread, as an interface.
//
// One thread runs the main loop: the posted work of other threads, the idle
// services and the deferred treatments run there, and a wait on that thread
// is a nested run of the same loop (TAttenteBouclePrincipale). Two
// implementations exist: the window system's event loop, which the
// application framework registers, and TBouclePrincipaleAutonome, our own
// small loop for tests and programs without windows. Nothing below the
// application framework knows which one runs.
//
// Workers reach the loop only through Reveiller and Poster, which are safe
// from any thread; everything else is called on the loop's thread.

#include <cstdint>
#include <functional>

#include "foundation/core/Interface.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class IBouclePrincipale : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C13B394A-4268-40C9-878D-95FD1C9E3212}");

    // One turn. Work that waits (a posted task, a wake-up) is handled first
    // and ends the turn. Otherwise the turn is an idle moment: the idle
    // services run (TServicesApplication::Invoquer with dsiIdle). When one
    // of them wants to run again the turn ends there, without asking
    // ACondition and without sleeping. Once they are all done, ACondition,
    // when given, is asked with (EstTermine(), True): the moment at rest, in
    // which the main loop's condition runs the main-loop services. The turn
    // then sleeps until the next wake-up or task, for at most ADelai ms (0:
    // no limit), unless the condition answered True or the loop is ending.
    // An exception of a task or a service step goes up to the caller.
    virtual void TraiterUnTour(IConditionFinDAttente* ACondition, std::uint64_t ADelai) = 0;
    // Runs turns until Terminer, then asks ACondition (when given) once more
    // with (True, True). An Exception escaping a turn goes to the loop's
    // exception handling and the loop goes on; an EAbort is dropped.
    virtual void Executer(IConditionFinDAttente* ACondition) = 0;
    // From any thread: the loop ends; waits in progress are told that the
    // application is stopping.
    virtual void Terminer() = 0;
    virtual bool EstTermine() = 0;
    // From any thread: ends the sleep of a turn (or the next one: a wake-up
    // is never lost).
    virtual void Reveiller() = 0;
    // From any thread: ATache runs on the loop's thread, one per turn, in
    // posting order. The task holds what it uses (a counted reference or a
    // weak guard, never a bare pointer to an object that may go first).
    virtual void Poster(std::function<void()> ATache) = 0;
    // The application's windows disabled for a modal wait, and enabled again
    // (nullptr and nothing for a loop without windows).
    virtual void* DesactiverFenetres() = 0;
    virtual void ReactiverFenetres(void* AFenetres) = 0;
};

// Makes ABoucle the process's main loop and its Reveiller the main-thread
// wake-up hook of the threads (an empty loop removes both). Returns the
// former loop.
RefPtr<IBouclePrincipale> DefinirBouclePrincipale(RefPtr<IBouclePrincipale> ABoucle);
// The process's main loop; empty when none is registered.
RefPtr<IBouclePrincipale> BouclePrincipale();

}  // namespace vx
