#include "foundation/surveillance/SurveillantModificationFichier.h"

#include <exception>
#include <utility>

#include "foundation/time/VXTickCount.h"

namespace vx {

TSurveillantModificationFichier::TSurveillantModificationFichier(
    StringView ANomFichier, RefPtr<ITraitementSurModificationFichier> ATraitement,
    std::uint32_t AFiltre)
    : FTraitement(std::move(ATraitement)), FNomFichier(ANomFichier), FFiltre(AFiltre) {
    DemarrerThread();
}

TSurveillantModificationFichier::~TSurveillantModificationFichier() {
    if (FThread && !FThread->Finished()) FThread->Arreter();
}

void TSurveillantModificationFichier::DemarrerThread() {
    auto thread = std::make_unique<TThreadNotificationsFichier>(FNomFichier, FFiltre);
    thread->Start();
    // A change made once the watcher exists is never missed. A set-up
    // failure stays with the thread, for the next step to report.
    thread->AttendreSignalOuFin();
    FThread = std::move(thread);
}

void TSurveillantModificationFichier::SignalerErreur() {
    const std::exception_ptr echec = FThread->GetExceptionNonGeree(false, false);
    try {
        std::rethrow_exception(echec);
    } catch (const Exception& e) {
        FTraitement->TraiterErreur(FNomFichier, e);
    } catch (...) {
        const String message = MessageDException(echec);
        FTraitement->TraiterErreur(FNomFichier, message.empty()
                                                    ? Exception(VXThread_RS_AucunMessage)
                                                    : Exception(message));
    }
}

bool TSurveillantModificationFichier::Executer() {
    if (!FTraitement) return true;
    if (FThread && FThread->Finished()) {
        // A worker that stopped without failing is left alone.
        if (FThread->GetExceptionNonGeree(false, false)) {
            // The worker goes even when the listener raises.
            struct Liberation {
                std::unique_ptr<TThreadNotificationsFichier>& Thread;
                std::int64_t& HeureRelance;
                ~Liberation() {
                    Thread.reset();
                    HeureRelance = 0;
                }
            } liberation{FThread, FHeureRelance};
            SignalerErreur();
        }
    } else if (FThread) {
        // Cleared before the call: a change flagged meanwhile is delivered
        // at the next step, never lost.
        if (FThread->GetFichierModifie()) {
            FThread->SetFichierModifie(false);
            FTraitement->TraiterModification(FNomFichier);
        }
    }
    if (!FThread) {
        const std::int64_t maintenant = VXTickCount::TickCount64();
        if (FHeureRelance == 0)
            FHeureRelance = maintenant + kDelaiRelanceMs;
        else if (maintenant >= FHeureRelance)
            DemarrerThread();
    }
    return true;
}

}  // namespace vx
