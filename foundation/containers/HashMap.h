#pragma once
// THashMap<K, V>: the system's value-type hash map, for fast lookups by key
// over many entries. A value: copies share their slots and the first one
// that writes takes a private copy. See TableHachage.h for the table.
//
// The key equality and hash code are TEgaliteParDefaut<K> (Hachage.h).

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/TableHachage.h"

namespace vx {

namespace detail {
template <class K, class V>
struct TItemHashMap {
    std::int32_t HashCode = -1;  // -1: empty slot
    K Key{};
    V Value{};
};
}  // namespace detail

template <class K, class V>
class THashMap : public TTableHachage<detail::TItemHashMap<K, V>, K> {
    using Table = TTableHachage<detail::TItemHashMap<K, V>, K>;

public:
    using TItem = detail::TItemHashMap<K, V>;
    using TPairEnumerator = typename Table::TEnumerateur;

    THashMap() = default;
    // An empty map with room for ACapacity entries' slots.
    explicit THashMap(std::int32_t ACapacity) { this->FixerCapacite(ACapacity); }

    // True and the value when the key is present; False and the empty value
    // of V otherwise.
    bool TryGetValue(const K& AKey, V& AValue) const {
        const std::int32_t p = Chercher(AKey);
        if (p < 0) {
            AValue = V{};
            return false;
        }
        AValue = this->FItems[p].Value;
        return true;
    }

    V GetValeurOuDefaut(const K& AKey) const {
        const std::int32_t p = Chercher(AKey);
        return p < 0 ? V{} : this->FItems[p].Value;
    }

    bool ContainsKey(const K& AKey) const { return Chercher(AKey) >= 0; }

    // Adds the entry when the key is absent; False, nothing changed, when it
    // is present. The table may double even then: the growth test comes
    // before the lookup.
    bool TryAdd(K AKey, V AValue) {
        this->VerifierInitialisation();
        if (this->FCount >= this->FGrowThreshold) this->Agrandir();
        const std::int32_t h = Table::CodeHachage(AKey);
        const std::int32_t p = this->PositionCle(AKey, h);
        if (p >= 0) return false;
        this->Detacher();
        Placer(~p, h, std::move(AKey), std::move(AValue));
        return true;
    }

    // TryAdd, raising "Doublons non autorisés" when the key is present.
    void Add(K AKey, V AValue) {
        if (!TryAdd(std::move(AKey), std::move(AValue))) LeverDoublonsNonAutorises();
    }

    // Adds the entry, or replaces the value of a present key.
    void AddOrSetValue(K AKey, V AValue) {
        this->VerifierInitialisation();
        const std::int32_t h = Table::CodeHachage(AKey);
        std::int32_t p = this->PositionCle(AKey, h);
        if (p < 0) {
            if (this->FCount >= this->FGrowThreshold) {
                this->Agrandir();
                p = this->PositionCle(AKey, h);
            }
            this->Detacher();
            Placer(~p, h, std::move(AKey), std::move(AValue));
        } else {
            this->Detacher();
            this->FItems[p].Value = std::move(AValue);
        }
    }

    // Removes the key's entry; False when it is absent.
    bool Remove(const K& AKey) {
        const std::int32_t p = Chercher(AKey);
        if (p < 0) return false;
        this->Detacher();
        this->SupprimerA(p);
        return true;
    }

    // Count 0, no slots.
    void Clear() { this->Vider(); }

    bool ContainsValue(const V& AValue) const {
        for (const TItem& item : *this)
            if (item.Value == AValue) return true;
        return false;
    }

    // The entries in slot order.
    std::vector<std::pair<K, V>> ToArray() const {
        std::vector<std::pair<K, V>> r;
        r.reserve(static_cast<std::size_t>(this->FCount));
        for (const TItem& item : *this) r.emplace_back(item.Key, item.Value);
        return r;
    }

    // The entries (HashCode, Key, Value) in slot order, over a snapshot.
    TPairEnumerator GetEnumerator() const {
        this->VerifierInitialisation();
        return TPairEnumerator(this->FItems);
    }
    TPairEnumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    // A view over the keys of the map as it is now.
    class TKeyCollection {
    public:
        using TKeyEnumerator = typename Table::TEnumerateurCles;

        explicit TKeyCollection(const THashMap& AMap) : FMap(AMap) {}
        std::int32_t Count() const { return FMap.Count(); }
        TKeyEnumerator GetEnumerator() const { return TKeyEnumerator(FMap.GetEnumerator()); }
        TKeyEnumerator begin() const { return GetEnumerator(); }
        std::default_sentinel_t end() const { return {}; }
        std::vector<K> ToArray() const {
            std::vector<K> r;
            r.reserve(static_cast<std::size_t>(Count()));
            for (const K& k : *this) r.push_back(k);
            return r;
        }

    private:
        THashMap FMap;  // a copy: shares the slots, cheaply
    };

    TKeyCollection Keys() const { return TKeyCollection(*this); }

private:
    // The slot of the key, or a negative number.
    std::int32_t Chercher(const K& AKey) const {
        this->VerifierInitialisation();
        return this->PositionCle(AKey, Table::CodeHachage(AKey));
    }

    void Placer(std::int32_t ACase, std::int32_t AHash, K&& AKey, V&& AValue) {
        TItem& item = this->FItems[ACase];
        item.HashCode = AHash;
        item.Key = std::move(AKey);
        item.Value = std::move(AValue);
        ++this->FCount;
    }
};

}  // namespace vx
