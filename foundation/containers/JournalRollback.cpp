/*
 * Keeps nested transactions over one chain of undo entries, newest first. Opening a transaction
 * records the chain's head; undoing replays entries back to that mark, while committing leaves
 * them chained for the enclosing transaction. A full backup is an entry too, and a count of -1
 * marks its storage as released or handed over, so FNbBackups drops once per backup.
 */
#include "foundation/containers/JournalRollback.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace vx {

bool TypeOpRollback::ReleaseBackup(const TMemFree& AMemFree) {
    if (Count() < 0) return false;
    void* sauvegarde = Sauvegarde();
    if (AMemFree)
        AMemFree(sauvegarde);
    else
        std::free(sauvegarde);
    Ecrire<std::int32_t>(0, -1);
    Ecrire<void*>(8, nullptr);
    return true;
}

// At least 16 data bytes per entry, since a backup writes its count at offset 0 and a pointer at
// offset 8: a request for 4 still gets 16.
TJournalRollback::TJournalRollback(std::int32_t ATailleMaxAuxData)
    : TAllocateurParBloc((ATailleMaxAuxData < 16 ? 16 : ATailleMaxAuxData) + sizeof(TypeOpRollback),
                         3) {}

TJournalRollback::~TJournalRollback() {
    while (FTransactionCourante) TerminerTransaction();
    // Committed transactions hand their backups over or release them, so
    // none is left; should one be, it goes with its entry. The entries
    // themselves go with the blocks.
    for (TOpRollback op = FOp; op && FNbBackups > 0; op = op->Next)
        if (op->Genre == TypeGenreRollback::opRestore) LibererSauvegarde(op);
}

void TJournalRollback::InitNewTrans() {
    auto transaction = std::make_unique<TTransaction>();
    transaction->Next = std::move(FTransactionCourante);
    transaction->PrevOp = FOp;
    FTransactionCourante = std::move(transaction);
    ++FNbTrans;
}

TOpRollback TJournalRollback::ChainerOperation(TypeGenreRollback AGenre) {
    auto* op = ::new (AllouerElement()) TypeOpRollback{AGenre, FOp};
    FOp = op;
    return op;
}

// Needs an open transaction: FTransactionCourante is dereferenced untested.
void TJournalRollback::AjouterSauvegarde(std::int32_t ACount, void* ASauvegarde) {
    TOpRollback op = ChainerOperation(TypeGenreRollback::opRestore);
    op->Ecrire(0, ACount);
    op->Ecrire(8, ASauvegarde);
    FTransactionCourante->FullBackup = op;
    ++FNbBackups;
}

void TJournalRollback::LibererSauvegarde(TOpRollback AOp) {
    if (AOp->ReleaseBackup(FBackupMemFree)) --FNbBackups;
}

// Drops the entries newer than the backup without undoing them, as restoring the backup covers
// their changes. The backup entry stays at the head.
void TJournalRollback::AbandonnerApresSauvegarde() {
    if (!FTransactionCourante || !FTransactionCourante->FullBackup) return;
    TOpRollback sauvegarde = FTransactionCourante->FullBackup;
    while (FOp != sauvegarde) {
        TOpRollback op = FOp;
        FOp = op->Next;
        ReleaseOp(op);
    }
}

void TJournalRollback::TerminerTransaction() {
    if (!FTransactionCourante) return;
    if (FTransactionCourante->FullBackup) LibererSauvegarde(FTransactionCourante->FullBackup);
    FTransactionCourante = std::move(FTransactionCourante->Next);
    --FNbTrans;
}

void TJournalRollback::ReleaseOp(TOpRollback AOp) {
    // A backup that no transaction took over goes with its entry.
    if (AOp->Genre == TypeGenreRollback::opRestore) LibererSauvegarde(AOp);
    LibererElement(AOp);
}

void TJournalRollback::ValiderTransactionInterne() {
    TTransaction* interne = FTransactionCourante.get();
    if (!interne) return;
    if (TOpRollback sauvegarde = interne->FullBackup) {
        TTransaction* englobante = interne->Next.get();
        // An enclosing transaction that already has a backup keeps its own, which is older and
        // covers more, so the inner one is freed.
        if (englobante && !englobante->FullBackup)
            englobante->FullBackup = sauvegarde;
        else
            LibererSauvegarde(sauvegarde);
        // Otherwise TerminerTransaction would free the backup just handed over.
        interne->FullBackup = nullptr;
    }
    TerminerTransaction();
}

// Leaves the transaction open, with its entries gone; closing it takes a separate
// TerminerTransaction.
void TJournalRollback::DefaireTransaction(const std::function<void(TypeOpRollback&)>& AAnnuler) {
    TTransaction* transaction = FTransactionCourante.get();
    if (!transaction) return;
    while (FOp != transaction->PrevOp) {
        TOpRollback op = FOp;
        if (op->Genre == TypeGenreRollback::opRestore) {
            // A negative count means the backup was already released, for example by an inner
            // commit, so nothing is restored.
            if (op->Count() >= 0) {
                // Cleared before ReleaseOp frees the entry, or TerminerTransaction would follow a
                // dangling pointer.
                if (transaction->FullBackup == op) transaction->FullBackup = nullptr;
                AAnnuler(*op);
                // The owner took the storage over.
                op->Ecrire<std::int32_t>(0, -1);
                op->Ecrire<void*>(8, nullptr);
                --FNbBackups;
            }
        } else {
            AAnnuler(*op);
        }
        FOp = op->Next;
        ReleaseOp(op);
    }
}

}  // namespace vx
