#include "mail/thread/ThreadClientSmtp.h"

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

namespace {

// The engine's callback on the worker thread: every report becomes a
// notification for the UI thread.
class TProxyCallBackClientSmtp : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    explicit TProxyCallBackClientSmtp(TThreadClientSmtp& AThread) : FThread(AThread) {}

    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        ACourriers = FThread.RecupererCourriersNonSoumis();
        // While these leave, the UI side is asked for more.
        if (!ACourriers.empty()) FThread.Poster(new TParamDemanderApprovisionement(FThread));
    }
    void TraiterTrace(const String& ATrace) override {
        if (FThread.AvecTraces()) FThread.Poster(new TParamTraiterTrace(ATrace));
    }
    void TraiterErreur(const String& AErreur) override {
        FThread.Poster(new TParamTraiterErreur(AErreur));
    }
    void TraiterEchecCourrierEnvoye(const String& AErreur,
                                    const TypeCourrierSmtp& ACourrier) override {
        FThread.Poster(new TParamTraiterEchecCourrierEnvoye(AErreur, ACourrier));
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override {
        FThread.Poster(new TParamTraiterSuccesCourrierEnvoye(ACourrier));
    }

private:
    TThreadClientSmtp& FThread;
};

}  // namespace

void TParamDemanderApprovisionement::InvoquerCallBack(ICallBackClientSmtp& ACallBack) {
    FThread.Approvisionner(ACallBack);
}

TThreadClientSmtp::TThreadClientSmtp(RefPtr<IReveilThread> AReveilThreadControle,
                                     const TypeConfigSmtp& AConfigSmtp)
    : TVXThread(std::move(AReveilThreadControle), false),
      FClientSmtp(std::make_unique<TClientSmtp>(
          AConfigSmtp.Dupliquer(),
          RefPtr<ICallBackClientSmtp>(Creer<TProxyCallBackClientSmtp>(*this)), false)) {}

TThreadClientSmtp::~TThreadClientSmtp() {
    if (Started() && !Finished()) {
        DemanderInterruption(u"");
        WaitFor();
    }
    FClientSmtp.reset();
    FPileParam.Vider(true);
}

void TThreadClientSmtp::Execute() {
    // However the exchange ends, the waiter hears of it once more, after
    // the last notification.
    struct Fin {
        TThreadClientSmtp& Thread;
        ~Fin() {
            Thread.FExecutionTerminee.store(true, std::memory_order_release);
            Thread.ReveillerThreadControle();
        }
    } fin{*this};
    Echanger();
}

void TThreadClientSmtp::Echanger() {
    FClientSmtp->EnvoyerTout();
}

void TThreadClientSmtp::Approvisionner(ICallBackClientSmtp& ACallBack) {
    // What the callback hands out belongs to this vector alone (its strings
    // never share storage), so the mails are moved to the worker rather
    // than copied: copying a batch of large mails cost as much as its
    // conversion, all of it before the exchange could start.
    TypeCourriersSmtp courriers;
    ACallBack.RecupererCourriers(courriers);
    if (courriers.empty()) return;
    std::lock_guard verrou(FSectionCritique);
    if (FCourriers.empty()) {
        FCourriers = std::move(courriers);
        return;
    }
    FCourriers.reserve(FCourriers.size() + courriers.size());
    for (TypeCourrierSmtp& c : courriers) FCourriers.push_back(std::move(c));
}

TypeCourriersSmtp TThreadClientSmtp::RecupererCourriersNonSoumis() {
    std::lock_guard verrou(FSectionCritique);
    return std::exchange(FCourriers, {});
}

void TThreadClientSmtp::RecupererParam(TPileObjetsEmpilables& APileParam) {
    std::lock_guard verrou(FSectionCritique);
    APileParam.TransfererDepuis(FPileParam);
}

void TThreadClientSmtp::Poster(TParamThreadClientSmtp* ANotification) {
    bool etaitVide;
    {
        std::lock_guard verrou(FSectionCritique);
        etaitVide = FPileParam.EstVide();
        FPileParam.Empiler(ANotification);
    }
    if (etaitVide) ReveillerThreadControle();
}

void TThreadClientSmtp::DemanderInterruption(StringView ARaison) {
    if (FInterruptionDemandee.exchange(true, std::memory_order_acq_rel)) return;
    FClientSmtp->DemanderInterruption(ARaison);
}

}  // namespace vx
