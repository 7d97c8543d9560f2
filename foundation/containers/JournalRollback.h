#pragma once
// TJournalRollback: the journal of nested transactions of a collection or
// of a B-tree.
//
// For every change the owner records the operation that undoes it (an
// entry); entries are chained newest first and come from the journal's own
// block allocator, so journalling costs no memory-manager call per change.
// A transaction may also hold one full backup (an opRestore entry: a count
// and a storage): once it has one, nothing more is recorded in it, since
// the backup plus the older entries suffice to undo it.
//
// Rolling back walks the entries of the innermost transaction newest first
// and hands each to the owner, which undoes it; committing hands the
// entries (and the backup, when the enclosing transaction has none) over to
// the enclosing transaction. The journal exists only while a transaction is
// open: its owner creates it on the first opening and frees it when the
// outermost transaction ends.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

#include "foundation/containers/AllocateurParBloc.h"
#include "foundation/objects/GardeSortie.h"

namespace vx {

// What undoing an entry does (scoped: the component model has its own
// opInsert, and a unit may see both).
enum class TypeGenreRollback : std::uint8_t { opInsert, opDel, opMove, opRestore, opSet };

// How a full backup's storage is released (empty: back to the memory manager).
using TMemFree = std::function<void(void*)>;

// One journal entry: a 16-byte header, then the data. A change holds a
// 32-bit position (or rank) at offset 0 of the data and a value of up to 8
// bytes at offset 8 (a second position for opMove); a full backup holds its
// count at offset 0 and its storage at offset 8.
struct TypeOpRollback {
    TypeGenreRollback Genre;
    TypeOpRollback* Next;  // the previous (older) entry

    std::byte* PData() { return reinterpret_cast<std::byte*>(this) + sizeof(TypeOpRollback); }
    const std::byte* PData() const {
        return reinterpret_cast<const std::byte*>(this) + sizeof(TypeOpRollback);
    }

    std::int32_t Position() const { return Lire<std::int32_t>(0); }
    template <class V>
    V Valeur() const {
        return Lire<V>(8);
    }
    // Full backups.
    std::int32_t Count() const { return Position(); }
    void* Sauvegarde() const { return Lire<void*>(8); }

    // Releases a full backup's storage through AMemFree (or gives it back to
    // the memory manager) and marks the entry released; False when it
    // already was.
    bool ReleaseBackup(const TMemFree& AMemFree);

    template <class V>
    void Ecrire(std::size_t AOffset, V AValeur) {
        static_assert(std::is_trivially_copyable_v<V> && sizeof(V) <= 8);
        std::memcpy(PData() + AOffset, &AValeur, sizeof(V));
    }
    template <class V>
    V Lire(std::size_t AOffset) const {
        static_assert(std::is_trivially_copyable_v<V> && sizeof(V) <= 8);
        V v;
        std::memcpy(&v, PData() + AOffset, sizeof(V));
        return v;
    }
};
using TOpRollback = TypeOpRollback*;
static_assert(sizeof(TypeOpRollback) == 16);

// One open transaction; it owns the transaction it is nested in.
struct TTransaction {
    std::unique_ptr<TTransaction> Next;  // the enclosing transaction, nil for the outermost
    TOpRollback PrevOp = nullptr;        // the newest entry when it opened: undoing stops there
    TOpRollback FullBackup = nullptr;    // its full backup, or nil
};

class TJournalRollback : public TAllocateurParBloc {
public:
    // Entries carry ATailleMaxAuxData bytes of data (16 at least).
    explicit TJournalRollback(std::int32_t ATailleMaxAuxData);
    // Ends every open transaction (releasing their backups).
    ~TJournalRollback() override;

    void InitNewTrans();
    // Records the undoing of a change, unless the current transaction holds
    // a full backup.
    template <class V>
    void AjouterOperation(TypeGenreRollback AGenre, std::int32_t APosition, V AValeur) {
        if (FTransactionCourante && FTransactionCourante->FullBackup) return;
        TOpRollback op = ChainerOperation(AGenre);
        op->Ecrire(0, APosition);
        op->Ecrire(8, AValeur);
    }
    // When the current transaction holds a full backup, gives back every
    // entry newer than it: the backup entry becomes the newest.
    void AbandonnerApresSauvegarde();
    // Releases the current transaction's backup and closes it; the enclosing
    // one becomes current.
    void TerminerTransaction();
    void ReleaseOp(TOpRollback AOp);

    // Commit of an inner transaction: its backup passes to the enclosing
    // transaction when that one has none (else it is released), then it is
    // closed; its entries now belong to the enclosing transaction.
    void ValiderTransactionInterne();
    // Undoes the current transaction: every entry down to its PrevOp,
    // newest first, is handed to AAnnuler, then given back. A full backup is
    // handed over with its storage, which the callee takes: the journal
    // forgets it. Call AbandonnerApresSauvegarde first; the transaction
    // stays open (FOp is its PrevOp).
    void DefaireTransaction(const std::function<void(TypeOpRollback&)>& AAnnuler);

    std::int32_t NbTrans() const { return FNbTrans; }
    std::int32_t NbBackups() const { return FNbBackups; }
    TOpRollback Op() const { return FOp; }
    const TTransaction* TransactionCourante() const { return FTransactionCourante.get(); }
    void SetBackupMemFree(TMemFree AMemFree) { FBackupMemFree = std::move(AMemFree); }

protected:
    // A new entry of that genre, chained as the newest.
    TOpRollback ChainerOperation(TypeGenreRollback AGenre);
    // Records a full backup as the current transaction's (it must have none);
    // on failure nothing changes and the storage stays the caller's.
    void AjouterSauvegarde(std::int32_t ACount, void* ASauvegarde);
    void LibererSauvegarde(TOpRollback AOp);

private:
    std::int32_t FNbBackups = 0;
    TOpRollback FOp = nullptr;
    std::unique_ptr<TTransaction> FTransactionCourante;
    std::int32_t FNbTrans = 0;
    TMemFree FBackupMemFree;
};

// The journal of a transactional collection, whose full backup is its array.
class TJournalRollbackCollection : public TJournalRollback {
public:
    using TJournalRollback::TJournalRollback;

    // Clearing the collection: when the current transaction has no backup,
    // saves the array (a copy of ACount items of AItemSize bytes, or, with
    // AItemSize 0, the array itself, which the journal then owns) as its
    // backup; when it has one already and AItemSize is 0, the array is
    // freed. With AItemSize 0 the caller is left with no storage.
    template <class T>
    void AddRestore(std::int32_t& ACount, std::int32_t& ACapacity, T*& AData,
                    std::int32_t AItemSize) {
        if (!TransactionCourante()->FullBackup) {
            if (AItemSize > 0) {
                std::size_t taille = static_cast<std::size_t>(AItemSize) * ACount;
                void* copie = taille ? std::malloc(taille) : nullptr;
                if (taille && !copie) throw std::bad_alloc();
                if (taille) std::memcpy(copie, AData, taille);
                TGardeSortie liberation([&] { std::free(copie); });
                AjouterSauvegarde(ACount, copie);
                liberation.Desarmer();
            } else {
                AjouterSauvegarde(ACount, AData);
            }
        } else if (AItemSize == 0) {
            std::free(AData);
        }
        if (AItemSize == 0) {
            ACount = 0;
            ACapacity = 0;
            AData = nullptr;
        }
    }
};

}  // namespace vx
