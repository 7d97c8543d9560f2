#pragma once
// The single-threaded engine under every channel: one completion port and
// the table of the operations pending on it. Boucler takes completions one
// at a time and hands each to the parameter object of the operation that
// ended; a permanent commands parameter lets other threads wake the loop.
//
// A starter adds the operation's parameter to the table just before it
// starts the operation, then writes the start's code into it: 0 (finished at
// once, no completion will come), ERROR_IO_PENDING (a completion will come)
// or a failure (no completion will come). Operations that will get no
// completion are completed by the loop itself, after a zero-time poll has
// found nothing queued, so that completions already queued go first.
//
// Everything runs on the thread that calls Boucler, except SignalerPtrOverlapped,
// SignalerParamOperation and SignalerCommandes, which any thread may call,
// and what another thread does while it holds the lock the loop's thread
// lets go only while it sleeps (DefinirVerrouTours): that thread may start
// operations and complete at once what they finished (TerminerPretes), as
// a turn of the loop would.

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/TObject.h"
#include "platform/reacteur/PortTerminaison.h"

namespace vx {

using plateforme::POverlapped;

// One pending operation: its record (whose address is its key), how its
// start went, and what runs when it ends.
class TParamOperationOverlapped : public TObject {
public:
    TParamOperationOverlapped();

    POverlapped PtrOverlapped() const { return FPtrOverlapped; }
    std::uint32_t CodeDebut() const { return FCodeDebut; }
    void SetCodeDebut(std::uint32_t ACode) { FCodeDebut = ACode; }
    std::uint32_t NbOctetsDebut() const { return FNbOctetsDebut; }
    bool OperationAnnulee() const { return FOperationAnnulee; }
    // A cancelled operation's completion frees it without running its handler.
    void Annuler() { FOperationAnnulee = true; }

    // The operation ended with ACode (0 = success) and ANbOctets transferred.
    virtual void TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) = 0;

private:
    plateforme::Overlapped FOverlapped{};
    std::uint32_t FCodeDebut = plateforme::ERROR_IO_PENDING;
    std::uint32_t FNbOctetsDebut = 0;
    bool FOperationAnnulee = false;
    POverlapped FPtrOverlapped;
};

class TSequenceurOperationsOverlapped : public TObject {
public:
    // Raises "Erreur interne (CreateIoCompletionPort, ...)" when the port
    // cannot be made.
    TSequenceurOperationsOverlapped();
    // Frees the parameters still pending (their completions can no longer
    // come); the owner frees the commands parameter first
    // (DetruireParamCommandes).
    ~TSequenceurOperationsOverlapped() override;

    plateforme::PortTerminaison& PortTerminaison() { return FPortTerminaison; }
    TParamOperationOverlapped* ParamCommandes() const { return FParamCommandes; }
    // The sequencer owns it from now on (freed by DetruireParamCommandes).
    void SetParamCommandes(TParamOperationOverlapped* AParam) { FParamCommandes = AParam; }
    std::int64_t AttenteMax() const { return FAttenteMax; }
    // The longest wait of one loop turn in ms; 0 or less: no limit. An owner
    // that sets it also sets a commands parameter (run at each time-out).
    void SetAttenteMax(std::int64_t AAttenteMax) { FAttenteMax = AAttenteMax; }

    void AjouterParamOperation(TParamOperationOverlapped* AParam);
    void EnleverParamOperation(TParamOperationOverlapped* AParam);
    std::size_t NombreOperationsEnCours() const { return FDicParamOperations.size(); }

    // Any thread: posts a completion (code 0, 0 bytes) for the pointer, the
    // parameter or the commands parameter.
    void SignalerPtrOverlapped(POverlapped APtrOverlapped);
    void SignalerParamOperation(TParamOperationOverlapped* AParam);
    void SignalerCommandes();

    // Runs until no operation is pending. Raises "Erreur interne
    // (GetQueuedCompletionStatus, ...)" when the port fails; a handler's
    // exception leaves it too (after its parameter was freed).
    virtual void Boucler();

    // The lock Boucler's caller holds, given up while the port sleeps.
    void DefinirVerrouTours(std::mutex* AVerrou) { FPortTerminaison.DefinirVerrou(AVerrou); }
    // Another thread, holding that lock: sends what was started, completes
    // what the port has ready and what finished at its start, and brings
    // the port's watch up to date for the sleeping loop.
    void TerminerPretes();
    // Completes the operation of a completion taken by the caller (a lent
    // read, PortTerminaison::LireEmprunte) as the loop would.
    void Terminer(const plateforme::Completion& ACompletion);

    void DetruireParamCommandes();

protected:
    // A completion for a pointer that is neither pending nor the commands
    // parameter's.
    virtual void TraiterSignalementInattendu(POverlapped APtrOverlapped, std::uint32_t ACode,
                                             std::uint32_t ANbOctets);
    // Every pending parameter (in no particular order).
    const std::unordered_map<POverlapped, TParamOperationOverlapped*>& ParamOperations() const {
        return FDicParamOperations;
    }

private:
    void TerminerOperation(TParamOperationOverlapped* AParam, std::uint32_t ACode,
                           std::uint32_t ANbOctets);
    // A pending operation that will get no completion, or nil.
    TParamOperationOverlapped* OperationTermineeAuDebut();

    plateforme::PortTerminaison FPortTerminaison;
    TParamOperationOverlapped* FParamCommandes = nullptr;
    std::int64_t FAttenteMax = 0;
    std::unordered_map<POverlapped, TParamOperationOverlapped*> FDicParamOperations;
    // Parameters added since the last turn (their start code is read at the
    // next turn), and those whose start said no completion will come.
    std::vector<TParamOperationOverlapped*> FNouveaux;
    std::vector<TParamOperationOverlapped*> FTerminesAuDebut;
};

}  // namespace vx
