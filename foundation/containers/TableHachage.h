#pragma once
// TTableHachage<TItem, K>: the table under THashMap and THashSet.
//
// One array of slots, open addressing with linear probing; the slot count is
// 0 or a power of two of at least 4, so the start slot is a mask of the hash
// code; the table doubles when an insertion finds it three quarters full,
// which keeps probe runs short. A slot holds its entry's hash code, -1 when
// it is empty; rebuilding reuses the stored codes instead of hashing again.
//
// The slots are a counted storage shared between copies and duplicated by
// the first copy that writes (copy-on-write). A table moved from keeps its
// count but no slots, and then raises "Initialisation manquante".
//
// TItem has the members HashCode (int32) and Key (K); its default value is
// an empty slot.

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/Hachage.h"
#include "foundation/containers/StockagePartage.h"

namespace vx {

template <class TItem, class K>
class TTableHachage {
public:
    std::int32_t Count() const { return FCount; }
    // The number of slots.
    std::int32_t Capacite() const { return FItems.Capacite(); }
    // The count at which the next insertion doubles the table.
    std::int32_t GrowThreshold() const { return FGrowThreshold; }
    bool PartageStockage(const TTableHachage& AAutre) const {
        return FItems.Existe() && FItems.MemeBloc(AAutre.FItems);
    }

    // Lowers the slot count to the least that holds the entries below the
    // growth threshold.
    void TrimExcess() {
        VerifierInitialisation();
        const std::int64_t n = (std::int64_t{FCount} * 4 + 2) / 3;
        FixerCapacite(static_cast<std::int32_t>(n));
    }

    // Walks the occupied slots of the storage as it was when the walk began.
    class TEnumerateur {
    public:
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;

        TEnumerateur() = default;
        explicit TEnumerateur(TStockagePartage<TItem> AItems) : FItems(std::move(AItems)) {
            Avancer();
        }
        TEnumerateur begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        bool MoveNext() const { return FIndex < FItems.Capacite(); }
        const TItem& Current() {
            const TItem& item = FItems[FIndex];
            ++FIndex;
            Avancer();
            return item;
        }
        const TItem& operator*() const { return FItems[FIndex]; }
        TEnumerateur& operator++() {
            ++FIndex;
            Avancer();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !MoveNext(); }

    private:
        void Avancer() {
            while (FIndex < FItems.Capacite() && FItems[FIndex].HashCode == -1) ++FIndex;
        }

        TStockagePartage<TItem> FItems;
        std::int32_t FIndex = 0;
    };

    // The same walk, giving the keys.
    class TEnumerateurCles {
    public:
        using value_type = K;
        using difference_type = std::ptrdiff_t;

        TEnumerateurCles() = default;
        explicit TEnumerateurCles(TEnumerateur AEntrees) : FEntrees(std::move(AEntrees)) {}
        TEnumerateurCles begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        bool MoveNext() const { return FEntrees.MoveNext(); }
        const K& Current() { return FEntrees.Current().Key; }
        const K& operator*() const { return (*FEntrees).Key; }
        TEnumerateurCles& operator++() {
            ++FEntrees;
            return *this;
        }
        void operator++(int) { ++FEntrees; }
        bool operator==(std::default_sentinel_t) const { return !MoveNext(); }

    private:
        TEnumerateur FEntrees;
    };

protected:
    static constexpr std::int32_t AucuneCase = std::numeric_limits<std::int32_t>::min();

    TTableHachage() = default;
    TTableHachage(const TTableHachage&) = default;
    TTableHachage& operator=(const TTableHachage&) = default;
    TTableHachage(TTableHachage&& AAutre) noexcept
        : FItems(std::move(AAutre.FItems)),
          FCount(AAutre.FCount),
          FGrowThreshold(AAutre.FGrowThreshold) {}
    TTableHachage& operator=(TTableHachage&& AAutre) noexcept {
        FItems = std::move(AAutre.FItems);
        FCount = AAutre.FCount;
        FGrowThreshold = AAutre.FGrowThreshold;
        return *this;
    }

    void VerifierInitialisation() const {
        if (!FItems.Existe() && FCount != 0) [[unlikely]]
            LeverErreurInitialisation();
    }

    // Never negative, so never the empty mark.
    static std::int32_t CodeHachage(const K& ACle) {
        return static_cast<std::int32_t>((TEgaliteParDefaut<K>::Hacher(ACle) + 1u) & 0x7FFFFFFFu);
    }

    // The slot of the key, or the complement of the free slot where it
    // would go; AucuneCase when there are no slots.
    std::int32_t PositionCle(const K& ACle, std::int32_t AHash) const {
        if (!FItems.Existe()) return AucuneCase;
        const TItem* e = FItems.Elements();
        const std::int32_t masque = FItems.Capacite() - 1;
        std::int32_t i = AHash & masque;
        for (;;) {
            const std::int32_t h = e[i].HashCode;
            if (h == -1) return ~i;
            if (h == AHash && TEgaliteParDefaut<K>::Egaux(e[i].Key, ACle)) return i;
            i = (i + 1) & masque;
        }
    }

    // At least AMinimum slots, as a power of two of 4 or more (0 for 0).
    void FixerCapacite(std::int32_t AMinimum) {
        if (AMinimum < FCount) LeverArgumentHorsLimites();
        if (AMinimum > (1 << 30)) LeverMemoireInsuffisante();
        std::int32_t n = 0;
        if (AMinimum > 0)
            n = std::max<std::int32_t>(
                4, static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(AMinimum))));
        Redimensionner(n);
    }

    // Rebuilds the table with ANombre slots; the old slots are left as they
    // were, so a copy that shared them keeps them.
    void Redimensionner(std::int32_t ANombre) {
        if (ANombre == FItems.Capacite()) return;
        if (ANombre < 0) LeverMemoireInsuffisante();
        TStockagePartage<TItem> nouveau = CasesVides(ANombre);
        const bool deplacer = !FItems.EstPartage();
        TItem* anciens = FItems.Elements();
        TItem* cases = nouveau.Elements();
        const std::int32_t masque = ANombre - 1;
        for (std::int32_t j = 0; j < FItems.Capacite(); ++j) {
            if (anciens[j].HashCode == -1) continue;
            std::int32_t i = anciens[j].HashCode & masque;
            while (cases[i].HashCode != -1) i = (i + 1) & masque;
            if (deplacer)
                cases[i] = std::move(anciens[j]);
            else
                cases[i] = anciens[j];
        }
        FItems = std::move(nouveau);
        FGrowThreshold = ANombre / 2 + ANombre / 4;
    }

    void Agrandir() {
        const std::int32_t n = FItems.Capacite();
        if (n >= (1 << 30)) LeverMemoireInsuffisante();
        Redimensionner(n == 0 ? 4 : n * 2);
    }

    // Private slots before a write.
    void Detacher() { FItems.Detacher(FItems.Capacite()); }

    // Empties the table and releases its slots.
    void Vider() {
        FCount = 0;
        FItems.Liberer();
        FixerCapacite(0);
        FGrowThreshold = 0;
    }

    // Removes the entry at APos (private slots), pulling back the entries
    // of the probe run behind it so that every remaining key stays reachable
    // from its start slot without crossing an empty slot.
    void SupprimerA(std::int32_t APos) {
        TItem* e = FItems.Elements();
        const std::int32_t masque = FItems.Capacite() - 1;
        std::int32_t trou = APos;
        std::int32_t j = APos;
        for (;;) {
            j = (j + 1) & masque;
            if (e[j].HashCode == -1) break;
            const std::int32_t depart = e[j].HashCode & masque;
            // The entry at j may fill the hole when its start slot does not
            // lie cyclically in (trou, j].
            const bool dansPlage =
                trou <= j ? (trou < depart && depart <= j) : (trou < depart || depart <= j);
            if (!dansPlage) {
                e[trou] = std::move(e[j]);
                trou = j;
            }
        }
        e[trou] = TItem{};
        --FCount;
    }

    // A storage of ANombre empty slots.
    static TStockagePartage<TItem> CasesVides(std::int32_t ANombre) {
        TStockagePartage<TItem> s = TStockagePartage<TItem>::Allouer(ANombre);
        for (std::int32_t i = 0; i < ANombre; ++i) s.Placer(i, TItem{});
        return s;
    }

    TStockagePartage<TItem> FItems;
    std::int32_t FCount = 0;
    std::int32_t FGrowThreshold = 0;
};

}  // namespace vx
