#pragma once
// TVXThread: the base of the system's worker threads.
//
// It adds two things to TThread:
// - a start-up handshake: the creator starts the thread and calls
//   AttendreFinInitialisation, which returns once the worker has called
//   SignalerFinInitialisation, or raises the worker's exception (same class,
//   same message) when the worker ended first;
// - a wake-up: ReveillerThreadControle goes to the IReveilThread given at
//   construction (a waiter, so that a thread that itself waits can be
//   woken), or to the main-thread wake-up hook when none was given.
//
//   auto t = std::make_unique<TMonThread>(nullptr, true);
//   t->Start();
//   t->AttendreFinInitialisation();  // raises what the set-up raised

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/threads/I_ReveilThread.h"
#include "foundation/threads/Thread.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

VX_RESOURCESTRING(VXThread_RS_SansInitialisation,
                  u"Erreur interne : ce thread a été créé sans fin d'initialisation à attendre.");

class TVXThread : public TThread {
public:
    // AReveilThreadControle may be empty. The initialisation event exists
    // only with AAvecInitialisation; its creation failure raises the system
    // error naming "CreateEvent".
    TVXThread(RefPtr<IReveilThread> AReveilThreadControle, bool AAvecInitialisation);
    // Stops and waits for a running thread before the event goes.
    ~TVXThread() override;

    // From the worker's Execute, once its set-up is done.
    void SignalerFinInitialisation();
    // From the creator, after Start: returns once the worker has signalled;
    // when the worker ended first, raises its exception (taken over from the
    // thread), or an Exception "Aucun message" when it ended without one.
    // A failed wait raises the system error naming "WaitForMultipleObjects".
    void AttendreFinInitialisation();
    // As AttendreFinInitialisation, but answers instead of raising: True
    // when the worker signalled, False when it ended first (its exception
    // stays with the thread).
    bool AttendreSignalOuFin();

    // From a subclass, on its own thread, after queueing work for the
    // controlling thread.
    void ReveillerThreadControle() override;

    IReveilThread* GetReveilThreadControle() const { return FReveilThreadControle.get(); }

private:
    plateforme::Evenement& EvenementInitialisation();

    RefPtr<IReveilThread> FReveilThreadControle;
    plateforme::Evenement FEvtFinInitialisation;
};

}  // namespace vx
