#pragma once
// TThreadClientSmtp: one SMTP exchange of the engine on a worker thread,
// everything it reports queued for the UI thread.
//
// The engine's callback on the worker (TProxyCallBackClientSmtp) turns
// each report into a notification (TParamThreadClientSmtp) carrying
// copies that share nothing with the worker; notifications wait in one
// first-in first-out queue under the thread's lock, and the controlling
// waiter is woken when a notification lands in an empty queue, so once per
// batch. The UI side takes them with RecupererParam and replays them in
// order (InvoquerCallBack). The mails the UI side supplies wait in the same
// lock until the engine takes them; the lock is never held while calling
// out.
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/containers/PileObjetsEmpilables.h"
#include "foundation/threads/VXThread.h"
#include "mail/smtp/ClientSmtp.h"

namespace vx {

class TThreadClientSmtp;

class TParamThreadClientSmtp : public TObjetEmpilable {
public:
    virtual void InvoquerCallBack(ICallBackClientSmtp& ACallBack) = 0;
};

class TParamDemanderApprovisionement : public TParamThreadClientSmtp {
public:
    explicit TParamDemanderApprovisionement(TThreadClientSmtp& AThread) : FThread(AThread) {}
    void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override;

private:
    TThreadClientSmtp& FThread;
};

class TParamTraiterTrace : public TParamThreadClientSmtp {
public:
    explicit TParamTraiterTrace(const String& ATrace) : FTrace(ATrace) {}
    void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override {
        ACallBack.TraiterTrace(FTrace);
    }

private:
    String FTrace;
};

class TParamTraiterErreur : public TParamThreadClientSmtp {
public:
    explicit TParamTraiterErreur(const String& AErreur) : FErreur(AErreur) {}
    void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override {
        ACallBack.TraiterErreur(FErreur);
    }

private:
    String FErreur;
};

class TParamTraiterEchecCourrierEnvoye : public TParamThreadClientSmtp {
public:
    TParamTraiterEchecCourrierEnvoye(const String& AErreur, const TypeCourrierSmtp& ACourrier)
        : FErreur(AErreur), FCourrier(ACourrier.Dupliquer()) {}
    void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override {
        ACallBack.TraiterEchecCourrierEnvoye(FErreur, FCourrier);
    }

private:
    String FErreur;
    TypeCourrierSmtp FCourrier;
};

class TParamTraiterSuccesCourrierEnvoye : public TParamThreadClientSmtp {
public:
    explicit TParamTraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier)
        : FCourrier(ACourrier.Dupliquer()) {}
    void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override {
        ACallBack.TraiterSuccesCourrierEnvoye(FCourrier);
    }

private:
    TypeCourrierSmtp FCourrier;
};

class TThreadClientSmtp : public TVXThread {
public:
    // Suspended, without start-up handshake. Raises what the engine's
    // constructor raises (incomplete settings, a name not found).
    TThreadClientSmtp(RefPtr<IReveilThread> AReveilThreadControle,
                      const TypeConfigSmtp& AConfigSmtp);
    // A thread still running is interrupted and waited for first.
    ~TThreadClientSmtp() override;

    // UI side: asks ACallBack for mails and queues them for the worker.
    void Approvisionner(ICallBackClientSmtp& ACallBack);
    // Worker side: the mails waiting, which leave the queue.
    TypeCourriersSmtp RecupererCourriersNonSoumis();
    // UI side: moves every waiting notification, in order, onto APileParam.
    void RecupererParam(TPileObjetsEmpilables& APileParam);
    // Worker side: queues ANotification (taken over), waking the
    // controlling waiter when the queue was empty.
    void Poster(TParamThreadClientSmtp* ANotification);
    // Before Start: without traces, the engine's traces are dropped on the
    // worker instead of being queued (a send nobody traces then wakes the
    // UI thread only for what it uses).
    void SetAvecTraces(bool AAvecTraces) { FAvecTraces = AAvecTraces; }
    bool AvecTraces() const { return FAvecTraces; }
    // The first call only passes ARaison to the engine.
    void DemanderInterruption(StringView ARaison);
    bool InterruptionDemandee() const {
        return FInterruptionDemandee.load(std::memory_order_acquire);
    }
    // The exchange is over and nothing more will be posted (set before the
    // last wake-up, unlike Finished, which the waiter could miss).
    bool ExecutionTerminee() const { return FExecutionTerminee.load(std::memory_order_acquire); }

protected:
    // Runs Echanger, then wakes the waiter however it ended.
    void Execute() override;
    // The engine's whole exchange.
    virtual void Echanger();

private:
    std::mutex FSectionCritique;
    TypeCourriersSmtp FCourriers;
    TPileObjetsEmpilables FPileParam;
    std::atomic<bool> FInterruptionDemandee{false};
    std::atomic<bool> FExecutionTerminee{false};
    bool FAvecTraces = true;
    std::unique_ptr<TClientSmtp> FClientSmtp;
};

}  // namespace vx
