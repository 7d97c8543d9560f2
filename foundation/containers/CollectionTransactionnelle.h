#pragma once
// Transactional arrays: an array of values whose changes can be undone by
// nested transactions, and the sorted set of numbers built on it.
//
// InitTrans opens a transaction (the journal is created on the first);
// Commit keeps the changes, which then belong to the enclosing transaction
// if there is one; Rollback undoes every change made since the matching
// InitTrans. Each change journals the operation that undoes it; Clear inside
// a transaction moves the whole array into the transaction's backup instead
// of copying it, and nothing more is journalled in that transaction.
//
// Values are kept in a raw array from the memory manager, so T must be
// trivially copyable and fit the 8 bytes of a journal entry's value (numbers,
// pointers to objects owned elsewhere).

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "foundation/containers/JournalRollback.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(CollectionTransactionnelle_RS_ErreurEtendue, u"Erreur de vérification d'étendue");

template <class T>
class TCollection_Transactionnelle : public TObject {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8,
                  "values live in a raw array and in 8 bytes of a journal entry");

public:
    TCollection_Transactionnelle() = default;
    ~TCollection_Transactionnelle() override {
        std::free(FItems);
        FJournal.reset();
    }

    std::int32_t Count() const { return FCount; }
    std::int32_t Capacity() const { return FCapacity; }
    T Items(std::int32_t N) const {
        VerifierPosition(N, FCount - 1);
        return FItems[N];
    }
    const T* begin() const { return FItems; }
    const T* end() const { return FItems + FCount; }
    bool IsEqual(const TCollection_Transactionnelle& AAutre) const {
        return FCount == AAutre.FCount &&
               (FCount == 0 || std::memcmp(FItems, AAutre.FItems, sizeof(T) * FCount) == 0);
    }

    // The journal while a transaction is open, else nil.
    const TJournalRollbackCollection* Journal() const { return FJournal.get(); }
    bool EnTransaction() const { return FJournal != nullptr; }

    void InitTrans() {
        if (!FJournal) FJournal = std::make_unique<TJournalRollbackCollection>(16);
        FJournal->InitNewTrans();
    }

    // Without an open transaction: nothing.
    void Commit() {
        if (!FJournal) return;
        if (FJournal->NbTrans() == 1) {
            FJournal.reset();
        } else {
            FJournal->ValiderTransactionInterne();
        }
    }

    // Without an open transaction: nothing.
    void Rollback() {
        if (!FJournal) return;
        // Undo steps must not journal themselves: the journal is out of its
        // place while they run, and back in it when they fail.
        std::unique_ptr<TJournalRollbackCollection> journal = std::move(FJournal);
        TGardeSortie retour([&] { FJournal = std::move(journal); });
        journal->AbandonnerApresSauvegarde();
        journal->DefaireTransaction([this](TypeOpRollback& AOp) {
            if (AOp.Genre == TypeGenreRollback::opRestore) {
                std::free(FItems);
                FCount = FCapacity = AOp.Count();
                FItems = static_cast<T*>(AOp.Sauvegarde());
            } else {
                AnnulerOperation(AOp.Genre, AOp);
            }
        });
        retour.Desarmer();
        if (journal->NbTrans() == 1) return;
        journal->TerminerTransaction();
        FJournal = std::move(journal);
    }

    // Removes the element at APos and returns it.
    T Delete(std::int32_t APos) {
        VerifierPosition(APos, FCount - 1);
        T valeur = FItems[APos];
        if (FJournal) FJournal->AjouterOperation(TypeGenreRollback::opInsert, APos, valeur);
        std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * (FCount - APos - 1));
        --FCount;
        std::memset(static_cast<void*>(FItems + FCount), 0, sizeof(T));
        return valeur;
    }

    // Inside a transaction the array goes to the transaction's backup (or is
    // freed when it has one) and the collection is left with no storage;
    // outside, the count drops to 0 and the storage is kept.
    void Clear() {
        if (FJournal)
            FJournal->AddRestore(FCount, FCapacity, FItems, 0);
        else
            FCount = 0;
    }

protected:
    // Undoes one journalled change.
    virtual void AnnulerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp) = 0;

    // The undoing of the changes this class journals, for AnnulerOperation.
    void DefaireOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp) {
        switch (AGenre) {
            case TypeGenreRollback::opInsert:
                InsererA(AOp.Position(), AOp.template Valeur<T>());
                break;
            case TypeGenreRollback::opDel:
                Delete(AOp.Position());
                break;
            case TypeGenreRollback::opMove:
                DeplacerElement(AOp.Position(), AOp.template Valeur<std::int32_t>());
                break;
            case TypeGenreRollback::opSet:
                VerifierPosition(AOp.Position(), FCount - 1);
                FItems[AOp.Position()] = AOp.template Valeur<T>();
                break;
            case TypeGenreRollback::opRestore:
                break;
        }
    }

    void InsererA(std::int32_t APos, T AValeur) {
        VerifierPosition(APos, FCount);
        if (!FItems)
            Reserver(20);
        else if (FCount == FCapacity)
            Reserver(FCount + FCount / 2 + 1);
        if (FJournal) FJournal->AjouterOperation(TypeGenreRollback::opDel, APos, AValeur);
        std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * (FCount - APos));
        FItems[APos] = AValeur;
        ++FCount;
    }

    void DeplacerElement(std::int32_t ADe, std::int32_t AVers) {
        if (ADe == AVers) return;
        VerifierPosition(ADe, FCount - 1);
        VerifierPosition(AVers, FCount - 1);
        if (FJournal) FJournal->AjouterOperation(TypeGenreRollback::opMove, AVers, ADe);
        T valeur = FItems[ADe];
        if (ADe < AVers)
            std::memmove(FItems + ADe, FItems + ADe + 1, sizeof(T) * (AVers - ADe));
        else
            std::memmove(FItems + AVers + 1, FItems + AVers, sizeof(T) * (ADe - AVers));
        FItems[AVers] = valeur;
    }

    static void VerifierPosition(std::int32_t APos, std::int32_t AMax) {
        if (APos < 0 || APos > AMax) throw ERangeError(CollectionTransactionnelle_RS_ErreurEtendue);
    }

    std::int32_t FCount = 0;
    std::int32_t FCapacity = 0;
    T* FItems = nullptr;
    std::unique_ptr<TJournalRollbackCollection> FJournal;

private:
    void Reserver(std::int32_t ACapacite) {
        void* items = std::realloc(FItems, sizeof(T) * ACapacite);
        if (!items) throw std::bad_alloc();
        FItems = static_cast<T*>(items);
        FCapacity = ACapacite;
    }
};

// The transactional array of 32-bit unsigned numbers.
class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<std::uint32_t> {
public:
    // Takes a value out of the collection; False when absent.
    virtual bool RetirerValeur(std::uint32_t AValeur) = 0;

protected:
    void AnnulerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp) override;
};

// The transactional set of numbers: strictly increasing (unsigned order).
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
public:
    // False when already present (nothing is journalled then).
    bool Add(std::uint32_t AVal);
    // False when absent.
    bool Remove(std::uint32_t AVal);
    bool RetirerValeur(std::uint32_t AValeur) override { return Remove(AValeur); }
    std::uint32_t GetVal(std::int32_t N) const { return Items(N); }
    bool Contains(std::uint32_t AVal) const;
    // The position of the value, or -1.
    std::int32_t Find(std::uint32_t AVal) const;

protected:
    // Bisection: True and the value's position, or False and the insertion point.
    bool ChercherPosition(std::uint32_t AVal, std::int32_t& APos) const;
};

}  // namespace vx
