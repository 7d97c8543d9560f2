#pragma once
// TThread: the run-time thread class under every worker thread.
//
// A thread is created suspended and started by its owner (Start). Its work
// is Execute; an exception that escapes Execute ends the thread and is kept
// as its unhandled exception. After Execute, the thread drains its own list
// of class finalisers (cfFinalisationThread), then counts as finished.
//
// The owner stops a thread by asking (Terminate: Execute reads Terminated)
// and waiting (WaitFor), or with AttendreArret, which raises the worker's
// failure on the owner's thread. Destroying a thread that runs asks it to
// stop and waits for it. A subclass whose Execute uses the subclass's own
// members stops the thread in its own destructor, before those members go.
//
// ReveillerThreadControle tells the controlling thread that work waits for
// it: here through the process-wide main-thread wake-up hook, which the
// application (or the headless main loop) installs.

#include <atomic>
#include <exception>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/TObject.h"
#include "platform/synchronisation/Evenement.h"
#include "platform/threads/ThreadSysteme.h"

namespace vx {

VX_RESOURCESTRING(VXThread_RS_AucunMessage, u"Aucun message");

class TThread : public TObject {
public:
    // Created suspended; raises the system error naming "CreateThread"
    // when the system refuses the thread's end event.
    TThread();
    ~TThread() override;

    // Starts the thread (once); raises the system error naming
    // "CreateThread" when the system refuses the thread.
    void Start();
    // Asks Execute to end; Execute reads Terminated.
    void Terminate() { FTerminated.store(true, std::memory_order_release); }
    bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }
    bool Started() const { return FSysteme.EstDemarre(); }
    // True once Execute has ended and the thread's finalisers have run.
    bool Finished() const { return FSysteme.EstTermine(); }

    // Waits for the end of a started thread (at once for one never started).
    void WaitFor();
    // Empty while the thread has not finished. Otherwise the exception that
    // ended Execute; with ADevenirProprietaire the thread gives it up (the
    // caller raises it); with ACreerSiNecessaire and no such exception, a new
    // Exception "Aucun message".
    std::exception_ptr GetExceptionNonGeree(bool ADevenirProprietaire, bool ACreerSiNecessaire);
    // WaitFor, then raises the unhandled exception (taken over), if any.
    void AttendreArret();

    // Tells the controlling thread that work waits for it: the main-thread
    // wake-up hook with this thread; nothing when no hook is installed.
    virtual void ReveillerThreadControle();

    // Signalled once the thread has finished (waits watch it with other objects).
    plateforme::Evenement& HandleFin() { return FSysteme.Fin(); }

protected:
    virtual void Execute() = 0;

private:
    void Executer();

    plateforme::ThreadSysteme FSysteme;
    std::atomic<bool> FTerminated{false};
};

// The process-wide main-thread wake-up hook: called from worker threads, it
// must only signal (set an event, post a message).
using TCrochetReveilThreadPrincipal = std::function<void(TThread* AThread)>;
// Installs the hook (an empty one removes it) and returns the former one.
// Once it returns, the former hook is no longer running.
TCrochetReveilThreadPrincipal DefinirCrochetReveilThreadPrincipal(
    TCrochetReveilThreadPrincipal ACrochet);
// Calls the hook with the thread; nothing when none is installed.
void ReveillerThreadPrincipal(TThread* AThread);

}  // namespace vx
