/*
 * Runs overlapped operations to their end on one completion port. A starter registers a parameter
 * object under its record's address; the loop waits on the port, looks up the parameter for the
 * completion it receives, removes it, runs its handler and frees it. Operations that ended at
 * their start go through the same last step once the port has nothing queued. TerminerPretes does
 * this work without waiting, for a thread that holds the turns' lock while the loop sleeps.
 */
#include "transport/canaux/SequenceurOperationsOverlapped.h"

#include <algorithm>
#include <memory>

#include "foundation/core/ExceptionSysteme.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

using namespace plateforme;

// The key is the address of the object's own record, so it holds only while the object stays where
// it was allocated.
TParamOperationOverlapped::TParamOperationOverlapped() : FPtrOverlapped(&FOverlapped) {}

TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped() {
    if (!FPortTerminaison.Valide())
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                           u"CreateIoCompletionPort");
}

TSequenceurOperationsOverlapped::~TSequenceurOperationsOverlapped() {
    // Operations whose completions never came back (a loop left by an
    // exception): nothing else owns their parameters, and the port that
    // could still write into their buffers goes with the sequencer.
    for (const auto& [ptr, param] : FDicParamOperations) delete param;
}

// Takes ownership. The start code is not looked at here, since the operation has not been started
// yet; FNouveaux keeps the parameter until the next OperationTermineeAuDebut reads it.
void TSequenceurOperationsOverlapped::AjouterParamOperation(TParamOperationOverlapped* AParam) {
    FDicParamOperations[AParam->PtrOverlapped()] = AParam;
    FNouveaux.push_back(AParam);
}

// Frees nothing. The parameter must leave both lists as well as the table, or
// OperationTermineeAuDebut would later read a deleted object.
void TSequenceurOperationsOverlapped::EnleverParamOperation(TParamOperationOverlapped* AParam) {
    FDicParamOperations.erase(AParam->PtrOverlapped());
    std::erase(FNouveaux, AParam);
    std::erase(FTerminesAuDebut, AParam);
}

void TSequenceurOperationsOverlapped::SignalerPtrOverlapped(POverlapped APtrOverlapped) {
    FPortTerminaison.Poster(APtrOverlapped, ERROR_SUCCESS, 0);
}

void TSequenceurOperationsOverlapped::SignalerParamOperation(TParamOperationOverlapped* AParam) {
    SignalerPtrOverlapped(AParam->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::SignalerCommandes() {
    if (FParamCommandes) SignalerPtrOverlapped(FParamCommandes->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::DetruireParamCommandes() {
    delete FParamCommandes;
    FParamCommandes = nullptr;
}

void TSequenceurOperationsOverlapped::TraiterSignalementInattendu(POverlapped, std::uint32_t,
                                                                  std::uint32_t) {}

void TSequenceurOperationsOverlapped::TerminerOperation(TParamOperationOverlapped* AParam,
                                                        std::uint32_t ACode,
                                                        std::uint32_t ANbOctets) {
    // Removed before the handler runs, so the handler can add a follow-up operation and
    // NombreOperationsEnCours no longer counts this one.
    EnleverParamOperation(AParam);
    // Freed whatever its handler does.
    std::unique_ptr<TParamOperationOverlapped> garde(AParam);
    if (!AParam->OperationAnnulee()) AParam->TraiterFinOperation(ACode, ANbOctets);
}

// For three new parameters with codes 0, ERROR_IO_PENDING and a failure, the first and third go to
// FTerminesAuDebut and the first is returned; the second is left to the port. The result stays in
// its list until TerminerOperation removes it.
TParamOperationOverlapped* TSequenceurOperationsOverlapped::OperationTermineeAuDebut() {
    // A start's code is written right after the start, so by now it is final.
    for (TParamOperationOverlapped* p : FNouveaux)
        if (p->CodeDebut() != ERROR_IO_PENDING) FTerminesAuDebut.push_back(p);
    FNouveaux.clear();
    return FTerminesAuDebut.empty() ? nullptr : FTerminesAuDebut.front();
}

void TSequenceurOperationsOverlapped::Boucler() {
    // Read once per call: a SetAttenteMax made while the loop runs has no effect until Boucler is
    // called again.
    const std::uint32_t attente =
        FAttenteMax > 0 ? static_cast<std::uint32_t>(FAttenteMax) : kAttenteInfinie;
    // The commands parameter is outside the table and does not keep the loop alive.
    while (!FDicParamOperations.empty()) {
        const bool termineEnAttente = OperationTermineeAuDebut() != nullptr;
        Completion completion;
        const bool recue = FPortTerminaison.Attendre(termineEnAttente ? 0 : attente, completion);
        const std::uint32_t code = recue ? ERROR_SUCCESS : DerniereErreur();
        if (!recue) {
            if (code != WAIT_TIMEOUT)
                throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                               u"GetQueuedCompletionStatus");
            if (!termineEnAttente) {
                if (FParamCommandes) FParamCommandes->TraiterFinOperation(WAIT_TIMEOUT, 0);
                continue;
            }
            // Even a zero-time wait gives the turns' lock up: its other
            // holder may have completed and freed the operation seen before
            // the wait (TerminerPretes), so it is looked for again.
            if (TParamOperationOverlapped* termine = OperationTermineeAuDebut())
                TerminerOperation(termine, termine->CodeDebut(), termine->NbOctetsDebut());
            continue;
        }
        Terminer(completion);
    }
}

void TSequenceurOperationsOverlapped::Terminer(const Completion& ACompletion) {
    auto it = FDicParamOperations.find(ACompletion.PtrOverlapped);
    if (it != FDicParamOperations.end())
        TerminerOperation(it->second, ACompletion.Code, ACompletion.NbOctets);
    else if (FParamCommandes && ACompletion.PtrOverlapped == FParamCommandes->PtrOverlapped())
        FParamCommandes->TraiterFinOperation(ACompletion.Code, ACompletion.NbOctets);
    else
        TraiterSignalementInattendu(ACompletion.PtrOverlapped, ACompletion.Code,
                                    ACompletion.NbOctets);
}

void TSequenceurOperationsOverlapped::TerminerPretes() {
    FPortTerminaison.EnvoyerMaintenant();
    Completion completion;
    for (;;) {
        if (FPortTerminaison.PrendreTerminee(completion)) {
            Terminer(completion);
        } else if (TParamOperationOverlapped* termine = OperationTermineeAuDebut()) {
            TerminerOperation(termine, termine->CodeDebut(), termine->NbOctetsDebut());
        } else {
            break;
        }
        // The handler just run may have started more operations; they are sent before the port is
        // asked again.
        FPortTerminaison.EnvoyerMaintenant();
    }
    if (!FPortTerminaison.MettreAJourSurveillance())
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, DerniereErreur(),
                                       u"CreateIoCompletionPort");
}

}  // namespace vx
