#pragma once
// TServiceTraitementLongBloquantThreadSecondaire: collects, on the main
// thread, the result of long work done on a secondary thread.
//
// A subclass makes and starts its thread (SetThread), then registers the
// service (Inscrire). At each idle step the service looks whether the thread
// has finished; once it has, the service leaves the registry, runs
// TraitementTermine (the thread object still there), frees the thread and
// runs ApresTraitement. Stopping the application's services switches it
// off, which waits for the thread; so does freeing the service.

#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/threads/Thread.h"

namespace vx {

class TServiceTraitementLongBloquantThreadSecondaire
    : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    using Implements::Implements;

    // Registers the service: dsiIdle, psiIndifferent, switched on.
    void Inscrire();

    // True while a thread object exists.
    bool EstActif() override { return FThread != nullptr; }
    // Off: waits for the thread's end (no time-out) and frees it. On: nothing.
    void SetActif(bool AActif) override;
    // True while there is nothing to collect; once the thread has finished,
    // collects its work as described above, and answers True.
    bool Executer() override;
    bool Entrer() override;
    void Sortir() override { --FCompteurEntrees; }

protected:
    // On the main thread, once the thread has finished (GetThread still valid).
    virtual void TraitementTermine() = 0;
    // After the thread object has been freed.
    virtual void ApresTraitement() {}

    TThread* GetThread() const { return FThread.get(); }
    // The thread the service collects (made and started by the subclass).
    void SetThread(std::unique_ptr<TThread> AThread) { FThread = std::move(AThread); }

private:
    std::unique_ptr<TThread> FThread;
    int FCompteurEntrees = 0;
};

}  // namespace vx
