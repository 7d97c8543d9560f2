#pragma once
// TMethodeSmtpAsync: the SMTP sending method of this workstation. Each send
// runs the engine on its own TThreadClientSmtp while the UI thread waits
// through the application's waiter, whose loop keeps running; the
// notifications of the worker are replayed on the UI thread, in the order
// they were posted, into the send's callback. An application stop
// interrupts the exchange ("Arrêt de l'application en cours..."); an
// exception escaping the worker is raised again on the UI thread.
//
// TConstructeurMethodeSmtpAsync builds it for any settings; the console
// registers one over its waiter with the sending-method manager.
#include <mutex>

#include "foundation/services/I_Attente.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/methodes/ImplMethodeEnvoiEMailSmtp.h"
#include "mail/thread/ThreadClientSmtp.h"

namespace vx {

class TMethodeSmtpAsync : public TMethodeSmtp {
public:
    TMethodeSmtpAsync(const TypeParametresSmtp& AParametres, RefPtr<IAttente> AAttente);
    // Passed to the send in progress, if any.
    void DemanderInterruption(const String& ARaison) override;
    const RefPtr<IAttente>& Attente() const { return FAttente; }

protected:
    void EnvoyerParSmtp(const RefPtr<ICallBackClientSmtp>& ACallBack, bool AAvecTraces) override;
    // The worker of one send, suspended; raises what its engine raises.
    virtual std::unique_ptr<TThreadClientSmtp> CreerThread(const TypeConfigSmtp& AConfigSmtp);

private:
    RefPtr<IAttente> FAttente;
    std::mutex FVerrouThread;
    TThreadClientSmtp* FThread = nullptr;  // the send in progress, owned by EnvoyerParSmtp
};

// The end of a send's wait, asked by the waiter on the UI thread: when
// asked to evaluate now, it notes whether the worker is done, then replays
// every notification waiting, then (the application stopping, the worker
// still running) asks the worker to stop once.
class TConditionAttenteThreadClientSmtp
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    TConditionAttenteThreadClientSmtp(TThreadClientSmtp& AThread,
                                      RefPtr<ICallBackClientSmtp> ACallBack);
    bool AttenteTerminee(bool AArretEnCours, bool AEvaluerMaintenant) override;

private:
    TThreadClientSmtp& FThread;
    RefPtr<ICallBackClientSmtp> FCallBack;
    TPileObjetsEmpilables FPileParam;
    bool FTermine = false;
};

class TConstructeurMethodeSmtpAsync : public TConstructeurMethodeEnvoiEMail {
public:
    explicit TConstructeurMethodeSmtpAsync(RefPtr<IAttente> AAttente)
        : FAttente(std::move(AAttente)) {}
    bool GereParametres(const TypeParametresSmtp& /*AParametres*/) override { return true; }
    void CreerMethode(RefPtr<IMethodeEnvoiEMail>& AMethode,
                      const TypeParametresSmtp& AParametres) override;

private:
    RefPtr<IAttente> FAttente;
};

}  // namespace vx
