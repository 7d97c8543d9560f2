#pragma once
// TTableAssociations<K, V>: the storage behind the sorted mappings and
// associations (TypeMapping, TAssociationTriee).
//
// Entries live in an array of slots. Two arrays of slot numbers list the live
// entries in key order (for equal keys, in value order) and, on request, in
// (value, key) order; every lookup is a bisection over one of them. A removed
// entry's slot goes on a stack of free slots and the next addition takes it
// back, so slot numbers stay stable while entries come and go, and walking
// in key or value order needs no sorting.
//
// Every array is a counted block (TStockagePartage): a copy of the table, or
// an iterator holding one of the arrays, shares it, and the table copies an
// array before its first write to it, so copies and iterators keep what they
// saw. The arrays grow by a fixed step, never by doubling.
//
// Keys and values are ordered by their default comparison: numbers by value,
// texts by UTF-16 code units (no locale), objects by address.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/containers/Comparateurs.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/StockagePartage.h"

namespace vx {

// One slot: a key and its value.
template <class K, class V>
struct TAssoc {
    K Cle{};
    V Valeur{};
};

template <class K, class V>
class TTableAssociations {
public:
    using TEntree = TAssoc<K, V>;
    using TIndex = TStockagePartage<std::int32_t>;

    // APas: how many slots (and index entries) each growth adds.
    TTableAssociations(std::int32_t APas, bool AClesUniques, bool AAvecLookupInverse)
        : FPas(APas), FClesUniques(AClesUniques), FAvecLookupInverse(AAvecLookupInverse) {}
    // Copies share the arrays. No move: a moved-from table would keep its
    // counts without its arrays, so an rvalue is copied (it costs four
    // counted references).
    TTableAssociations(const TTableAssociations&) = default;
    TTableAssociations& operator=(const TTableAssociations&) = default;

    static int ComparerCles(const K& A, const K& B) {
        return TComparaisonParDefaut<K>::Comparer(A, B);
    }
    static int ComparerValeurs(const V& A, const V& B) {
        return TComparaisonParDefaut<V>::Comparer(A, B);
    }

    // --- State ---------------------------------------------------------------

    // Live entries.
    std::int32_t Count() const { return FNbAssocsIndexees; }
    // Slots used so far, free ones included (the high-water mark).
    std::int32_t NbAssocs() const { return FNbAssocs; }
    std::int32_t CapaciteAssocs() const { return FAssocs.Capacite(); }
    bool ClesUniques() const { return FClesUniques; }
    bool AvecLookupInverse() const { return FAvecLookupInverse; }

    const TStockagePartage<TEntree>& Assocs() const { return FAssocs; }
    const TIndex& IndexParCle() const { return FIndexParCle; }
    const TIndex& IndexParValeur() const { return FIndexParValeur; }

    // The entry at position APos of the key index, or of the value index.
    const TEntree& EntreeParCle(std::int32_t APos) const { return FAssocs[FIndexParCle[APos]]; }
    const TEntree& EntreeParValeur(std::int32_t APos) const {
        return FAssocs[FIndexParValeur[APos]];
    }
    // Slot ASlot, below NbAssocs (a free slot holds what was stored on removal).
    const TEntree& Slot(std::int32_t ASlot) const { return FAssocs[ASlot]; }

    // --- Lookups: True with the position of the item, or False with the
    // position where it would be inserted. -----------------------------------

    // By key; with keys that are not unique, the first entry of the key.
    bool ChercherCle(const K& ACle, std::int32_t& APos) const {
        return Bissection(
            FIndexParCle, [&](const TEntree& e) { return ComparerCles(ACle, e.Cle); },
            !FClesUniques, APos);
    }
    // By key, then value, in the key index.
    bool ChercherCleValeur(const K& ACle, const V& AValeur, std::int32_t& APos) const {
        return Bissection(
            FIndexParCle,
            [&](const TEntree& e) {
                const int c = ComparerCles(ACle, e.Cle);
                return c != 0 ? c : ComparerValeurs(AValeur, e.Valeur);
            },
            false, APos);
    }
    // By value, then key, in the value index.
    bool ChercherValeurCle(const V& AValeur, const K& ACle, std::int32_t& APos) const {
        return Bissection(
            FIndexParValeur,
            [&](const TEntree& e) {
                const int c = ComparerValeurs(AValeur, e.Valeur);
                return c != 0 ? c : ComparerCles(ACle, e.Cle);
            },
            false, APos);
    }
    // By value alone, in the value index: the first entry holding it.
    bool ChercherValeur(const V& AValeur, std::int32_t& APos) const {
        return Bissection(
            FIndexParValeur, [&](const TEntree& e) { return ComparerValeurs(AValeur, e.Valeur); },
            true, APos);
    }

    // --- Changes ---------------------------------------------------------------

    // Adds an entry whose key goes at APosCle of the key index (as given by a
    // lookup); the last freed slot is taken first.
    void Ajouter(std::int32_t APosCle, K ACle, V AValeur) {
        // Every array is made private and roomy before anything changes, so
        // a failed allocation leaves the table as it was.
        const bool slotLibre = FNbAssocs > FNbAssocsIndexees;
        const std::int32_t slot = slotLibre ? FTrous[FNbAssocs - FNbAssocsIndexees - 1] : FNbAssocs;
        if (!slotLibre && FAssocs.Capacite() == FNbAssocs)
            FAssocs.Reallouer(FNbAssocs + FPas, FNbAssocs);
        else
            FAssocs.Detacher(FNbAssocs);
        PreparerInsertion(FIndexParCle);
        if (FAvecLookupInverse) PreparerInsertion(FIndexParValeur);

        FAssocs.Placer(slot, TEntree{std::move(ACle), std::move(AValeur)});
        std::int32_t posValeur = 0;
        if (FAvecLookupInverse)
            ChercherValeurCle(FAssocs[slot].Valeur, FAssocs[slot].Cle, posValeur);
        Indexer(slot, APosCle, posValeur);
        if (!slotLibre) ++FNbAssocs;
    }

    // Stores a new value in the entry at APosCle of the key index and returns
    // the old one. When the order of the indexes depends on the value (keys
    // that are not unique, or a value index), the entry is taken out of them
    // and put back at its new places.
    V ChangerValeur(std::int32_t APosCle, V AValeur) {
        const std::int32_t slot = FIndexParCle[APosCle];
        FAssocs.Detacher(FNbAssocs);
        TEntree& e = FAssocs[slot];
        if (FClesUniques && !FAvecLookupInverse) return std::exchange(e.Valeur, std::move(AValeur));
        Desindexer(APosCle);
        V ancienne = std::exchange(e.Valeur, std::move(AValeur));
        std::int32_t posCle = 0;
        std::int32_t posValeur = 0;
        ChercherCleValeur(e.Cle, e.Valeur, posCle);
        if (FAvecLookupInverse) ChercherValeurCle(e.Valeur, e.Cle, posValeur);
        // The indexes are private and hold one entry less than before: no
        // allocation can fail here.
        Indexer(slot, posCle, posValeur);
        return ancienne;
    }

    // Removes the entry at APosCle of the key index and returns its value;
    // its slot keeps AValeurNulle and goes on the free-slot stack.
    V Retirer(std::int32_t APosCle, const V& AValeurNulle) {
        const std::int32_t slot = FIndexParCle[APosCle];
        const std::int32_t nbTrous = FNbAssocs - FNbAssocsIndexees + 1;
        if (FTrous.Capacite() < nbTrous)
            FTrous.Reallouer(nbTrous + FPas - 1, nbTrous - 1);
        else
            FTrous.Detacher(nbTrous - 1);
        FAssocs.Detacher(FNbAssocs);
        Desindexer(APosCle);
        TEntree& e = FAssocs[slot];
        V valeur = std::exchange(e.Valeur, AValeurNulle);
        e.Cle = K{};  // releases a text key now rather than at the slot's reuse
        FTrous[nbTrous - 1] = slot;
        return valeur;
    }

    // Forgets every entry; the arrays keep their capacity for reuse.
    void Vider() {
        FNbAssocs = 0;
        FNbAssocsIndexees = 0;
        if (!FAssocs.EstPartage()) FAssocs.Tronquer(0);
    }

    // Sets whether the value index is kept, and empties the table.
    void Reinitialiser(bool AAvecLookupInverse) {
        FAvecLookupInverse = AAvecLookupInverse;
        Vider();
    }

private:
    // Bisection over the live entries of AIndex. AComparer gives the sign of
    // (sought item - entry). Equal moves to the left: with APremier the
    // search goes on and ends on the first equal entry, otherwise it stops
    // at the equal entry.
    template <class F>
    bool Bissection(const TIndex& AIndex, F&& AComparer, bool APremier, std::int32_t& APos) const {
        const std::int32_t* index = AIndex.Elements();
        const TEntree* entrees = FAssocs.Elements();
        std::int32_t lo = 0;
        std::int32_t hi = FNbAssocsIndexees - 1;
        bool trouve = false;
        while (lo <= hi) {
            const std::int32_t mid = lo + (hi - lo) / 2;
            const int c = AComparer(entrees[index[mid]]);
            if (c > 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) {
                    trouve = true;
                    if (!APremier) {
                        lo = mid;
                        break;
                    }
                }
            }
        }
        APos = lo;
        return trouve;
    }

    // Makes AIndex private with room for one more live entry.
    void PreparerInsertion(TIndex& AIndex) {
        if (AIndex.Capacite() == FNbAssocsIndexees)
            AIndex.Reallouer(FNbAssocsIndexees + FPas, FNbAssocsIndexees);
        else
            AIndex.Detacher(FNbAssocsIndexees);
    }

    // Inserts ASlot at APosCle of the key index and APosValeur of the value
    // index (both prepared), and counts it.
    void Indexer(std::int32_t ASlot, std::int32_t APosCle, std::int32_t APosValeur) {
        InsererDansIndex(FIndexParCle, APosCle, ASlot);
        if (FAvecLookupInverse) InsererDansIndex(FIndexParValeur, APosValeur, ASlot);
        ++FNbAssocsIndexees;
    }

    void InsererDansIndex(TIndex& AIndex, std::int32_t APos, std::int32_t ASlot) {
        std::int32_t* index = AIndex.Elements();
        std::copy_backward(index + APos, index + FNbAssocsIndexees, index + FNbAssocsIndexees + 1);
        index[APos] = ASlot;
    }

    // Takes the entry at APosCle of the key index out of both indexes.
    void Desindexer(std::int32_t APosCle) {
        const std::int32_t posValeur = FAvecLookupInverse ? PositionParValeur(APosCle) : 0;
        FIndexParCle.Detacher(FNbAssocsIndexees);
        if (FAvecLookupInverse) FIndexParValeur.Detacher(FNbAssocsIndexees);
        RetirerDeIndex(FIndexParCle, APosCle);
        if (FAvecLookupInverse) RetirerDeIndex(FIndexParValeur, posValeur);
        --FNbAssocsIndexees;
    }

    void RetirerDeIndex(TIndex& AIndex, std::int32_t APos) {
        std::int32_t* index = AIndex.Elements();
        std::copy(index + APos + 1, index + FNbAssocsIndexees, index + APos);
    }

    // The position in the value index of the entry at APosCle of the key
    // index.
    std::int32_t PositionParValeur(std::int32_t APosCle) const {
        const std::int32_t slot = FIndexParCle[APosCle];
        const TEntree& e = FAssocs[slot];
        std::int32_t pos = 0;
        ChercherValeurCle(e.Valeur, e.Cle, pos);
        if (pos < FNbAssocsIndexees && FIndexParValeur[pos] == slot) return pos;
        // Two entries with the same key and value: look for the slot itself.
        for (std::int32_t i = 0; i < FNbAssocsIndexees; ++i)
            if (FIndexParValeur[i] == slot) return i;
        LeverErreurEtendue();
    }

    TStockagePartage<TEntree> FAssocs;
    // Free slot numbers, used as a stack of NbAssocs - Count entries.
    TIndex FTrous;
    TIndex FIndexParCle;
    TIndex FIndexParValeur;
    std::int32_t FNbAssocs = 0;
    std::int32_t FNbAssocsIndexees = 0;
    std::int32_t FPas;
    bool FClesUniques;
    bool FAvecLookupInverse;
};

}  // namespace vx
