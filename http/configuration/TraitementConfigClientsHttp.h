#pragma once
// Configuration treatments: work that reads or feeds the master HTTP-client
// configuration from the configuration thread (a proxy discovery, a reading
// of the browsers' settings, a test).
//
// The caller makes a treatment (which usually starts its own worker), hands
// it to the configuration thread (AjouterTraitement) and, when it wants the
// outcome, waits on a TConditionFinDAttenteTraitementConfigClientsHttp. The
// configuration thread calls Traiter at each of its passes, under its lock,
// until GetAcheve answers True, then drops the treatment. Traiter never
// blocks: slow work runs on the worker, whose end wakes the configuration
// thread.

#include <atomic>

#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "foundation/threads/I_ReveilThread.h"
#include "foundation/threads/Thread.h"
#include "http/configuration/ConfigClientsHttp.h"

namespace vx {

class TThreadConfigClientsHttp;

class ITraitementConfigClientsHttp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{28E1B94F-5931-4E1F-8AE1-21CB2BA15FDC}");
    // On the configuration thread, under its lock, with the master copy.
    virtual void Traiter(TypeConfigClientsHttp& AConfig) = 0;
    virtual bool GetAcheve() = 0;

protected:
    ~ITraitementConfigClientsHttp() = default;
};

// The base of every treatment.
class TTraitementConfigClientsHttp
    : public Implements<TObjetInterfacable, ITraitementConfigClientsHttp> {
public:
    // AReveilThread (may be empty) is woken when the treatment ends.
    explicit TTraitementConfigClientsHttp(RefPtr<IReveilThread> AReveilThread)
        : FReveilThread(std::move(AReveilThread)) {}
    bool GetAcheve() override { return FAcheve.load(std::memory_order_acquire); }

protected:
    // Marks the end and wakes whoever waits for it.
    void Achever();

private:
    std::atomic<bool> FAcheve{false};
    RefPtr<IReveilThread> FReveilThread;
};

// The base of the treatments' workers: a plain thread, created suspended
// (its treatment starts it), whose end wakes the configuration thread.
// Subclasses do their work in Executer; their results are complete once
// GetTermine answers True.
class TThreadTraitementConfigClientsHttp : public TThread {
public:
    explicit TThreadTraitementConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig)
        : FThreadConfig(AThreadConfig) {}
    bool GetTermine() const { return FTermine.load(std::memory_order_acquire); }

protected:
    virtual void Executer() = 0;
    TThreadConfigClientsHttp* GetThreadConfig() const { return FThreadConfig; }

private:
    void Execute() final;

    TThreadConfigClientsHttp* FThreadConfig;
    std::atomic<bool> FTermine{false};
};

// Ends a wait once the treatment has ended; raises the configuration
// thread's exception (or "Aucun message") once that thread has died.
class TConditionFinDAttenteTraitementConfigClientsHttp
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    TConditionFinDAttenteTraitementConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                                     RefPtr<ITraitementConfigClientsHttp> A)
        : FThreadConfig(AThreadConfig), FTraitement(std::move(A)) {}
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;

private:
    TThreadConfigClientsHttp* FThreadConfig;
    RefPtr<ITraitementConfigClientsHttp> FTraitement;
};

}  // namespace vx
