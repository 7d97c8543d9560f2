/*
 * Sends mails over SMTP on a worker thread while the calling thread waits. EnvoyerParSmtp builds
 * the worker, publishes it in FThread under FVerrouThread, fills it with mails and starts it, then
 * waits on a TConditionAttenteThreadClientSmtp until the exchange is over. That condition drains
 * the worker's queue each time it is evaluated, so the callback runs from inside the wait.
 */
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"

#include <memory>

namespace vx {

TMethodeSmtpAsync::TMethodeSmtpAsync(const TypeParametresSmtp& AParametres,
                                     RefPtr<IAttente> AAttente)
    : TMethodeSmtp(AParametres), FAttente(std::move(AAttente)) {}

void TMethodeSmtpAsync::DemanderInterruption(const String& ARaison) {
    std::lock_guard verrou(FVerrouThread);
    // The lock is held during the call to keep the worker alive: Oubli needs the same lock to
    // clear FThread, and the worker is destroyed only after that.
    if (FThread) FThread->DemanderInterruption(ARaison);
}

std::unique_ptr<TThreadClientSmtp> TMethodeSmtpAsync::CreerThread(
    const TypeConfigSmtp& AConfigSmtp) {
    return std::make_unique<TThreadClientSmtp>(FAttente, AConfigSmtp);
}

void TMethodeSmtpAsync::EnvoyerParSmtp(const RefPtr<ICallBackClientSmtp>& ACallBack,
                                       bool AAvecTraces) {
    const TypeParametresSmtp parametres = Parametres();
    std::unique_ptr<TThreadClientSmtp> thread = CreerThread(parametres.ConfigSmtp);
    {
        std::lock_guard verrou(FVerrouThread);
        FThread = thread.get();
    }
    // The send in progress is forgotten before its thread goes, however the
    // wait ends.
    struct Oubli {
        TMethodeSmtpAsync& Methode;
        ~Oubli() {
            std::lock_guard verrou(Methode.FVerrouThread);
            Methode.FThread = nullptr;
        }
    } oubli{*this};
    // Both calls come before Start: the flag is not atomic, and the mails must already be queued
    // when the engine first asks for some.
    thread->SetAvecTraces(AAvecTraces);
    thread->Approvisionner(*ACallBack);
    thread->Start();
    RefPtr<IConditionFinDAttente> condition(
        Creer<TConditionAttenteThreadClientSmtp>(*thread, ACallBack));
    FAttente->Attendre(condition.get(), 0);
    thread->AttendreArret();
}

TConditionAttenteThreadClientSmtp::TConditionAttenteThreadClientSmtp(
    TThreadClientSmtp& AThread, RefPtr<ICallBackClientSmtp> ACallBack)
    : FThread(AThread), FCallBack(std::move(ACallBack)) {}

bool TConditionAttenteThreadClientSmtp::AttenteTerminee(bool AArretEnCours,
                                                        bool AEvaluerMaintenant) {
    if (!AEvaluerMaintenant || FTermine) return FTermine;
    // Read before draining: the last notifications of a finished worker are
    // still delivered by this call.
    FTermine = FThread.ExecutionTerminee();
    FThread.RecupererParam(FPileParam);
    TObjetEmpilable* objet = nullptr;
    while (FPileParam.TryDepiler(objet)) {
        // Owned from here on, so the notification is freed even when the callback throws.
        std::unique_ptr<TParamThreadClientSmtp> notification(
            static_cast<TParamThreadClientSmtp*>(objet));
        notification->InvoquerCallBack(*FCallBack);
    }
    // A reason already given through DemanderInterruption stands; the stop text is loaded only
    // when nobody has interrupted yet.
    if (AArretEnCours && !FTermine && !FThread.InterruptionDemandee())
        FThread.DemanderInterruption(ChargerChaineRessource(I_Attente_RS_ArretApplication));
    return FTermine;
}

void TConstructeurMethodeSmtpAsync::CreerMethode(RefPtr<IMethodeEnvoiEMail>& AMethode,
                                                 const TypeParametresSmtp& AParametres) {
    AMethode = Creer<TMethodeSmtpAsync>(AParametres, FAttente);
}

}  // namespace vx
