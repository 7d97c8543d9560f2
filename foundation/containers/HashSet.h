#pragma once
// THashSet<T>: the system's value-type hash set, for fast membership tests
// over many values. A value: copies share their slots and the first one that
// writes takes a private copy. See TableHachage.h for the table.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/TableHachage.h"

namespace vx {

namespace detail {
template <class T>
struct TItemHashSet {
    std::int32_t HashCode = -1;  // -1: empty slot
    T Key{};
};
}  // namespace detail

template <class T>
class THashSet : public TTableHachage<detail::TItemHashSet<T>, T> {
    using Table = TTableHachage<detail::TItemHashSet<T>, T>;

public:
    using TItem = detail::TItemHashSet<T>;
    using TEnumerator = typename Table::TEnumerateurCles;

    THashSet() = default;
    // The distinct values of the array. The table is sized once, for half
    // as many again as there are values, and filled without growth tests.
    THashSet(std::initializer_list<T> AValeurs)
        : THashSet(std::span<const T>(AValeurs.begin(), AValeurs.size())) {}
    explicit THashSet(std::span<const T> AValeurs) {
        const auto n = static_cast<std::int64_t>(AValeurs.size());
        if (n + n / 2 > (1 << 30)) LeverMemoireInsuffisante();
        this->FixerCapacite(static_cast<std::int32_t>(n + n / 2));
        for (const T& x : AValeurs) {
            const std::int32_t h = Table::CodeHachage(x);
            const std::int32_t p = this->PositionCle(x, h);
            if (p < 0) Placer(~p, h, T(x));
        }
    }
    static THashSet Create(std::initializer_list<T> AValeurs) { return THashSet(AValeurs); }
    static THashSet Create(std::span<const T> AValeurs) { return THashSet(AValeurs); }
    // An empty set with room for ACapacity values' slots.
    static THashSet CreateWithCapacity(std::int32_t ACapacity) {
        THashSet s;
        s.FixerCapacite(ACapacity);
        return s;
    }

    // Adds the value; False when it is already there (the table may double
    // even then: the growth test comes before the lookup).
    bool Add(T AKey) {
        this->VerifierInitialisation();
        if (this->FCount >= this->FGrowThreshold) this->Agrandir();
        const std::int32_t h = Table::CodeHachage(AKey);
        const std::int32_t p = this->PositionCle(AKey, h);
        if (p >= 0) return false;
        this->Detacher();
        Placer(~p, h, std::move(AKey));
        return true;
    }

    bool Contains(const T& AKey) const { return Chercher(AKey) >= 0; }

    // Removes the value; False when it is absent.
    bool Remove(const T& AKey) {
        const std::int32_t p = Chercher(AKey);
        if (p < 0) return false;
        this->Detacher();
        this->SupprimerA(p);
        return true;
    }

    // Count 0, no slots.
    void Clear() { this->Vider(); }

    // The values in slot order.
    std::vector<T> ToArray() const {
        std::vector<T> r;
        r.reserve(static_cast<std::size_t>(this->FCount));
        for (const T& x : *this) r.push_back(x);
        return r;
    }

    // The values in slot order, over a snapshot.
    TEnumerator GetEnumerator() const {
        this->VerifierInitialisation();
        return TEnumerator(typename Table::TEnumerateur(this->FItems));
    }
    TEnumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::int32_t Chercher(const T& AKey) const {
        this->VerifierInitialisation();
        return this->PositionCle(AKey, Table::CodeHachage(AKey));
    }

    void Placer(std::int32_t ACase, std::int32_t AHash, T&& AKey) {
        TItem& item = this->FItems[ACase];
        item.HashCode = AHash;
        item.Key = std::move(AKey);
        ++this->FCount;
    }
};

}  // namespace vx
