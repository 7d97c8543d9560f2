#pragma once
// TypeMapping<K, V>: the mapping record, a sorted key -> value table with
// value semantics.
//
// Copied by assignment like an integer: copies share their arrays, and the
// first one that writes copies each array it changes (copy-on-write), so
// copies and iterators never see later changes. Keys are unique; entries are
// listed in key order and, when the mapping keeps a value index
// (AvecLookupInverse), in (value, key) order as well. An absent key reads as
// the empty value of V.
//
// The arrays grow by 10 entries at a time. See TTableAssociations for the
// layout and the order of keys and values.

#include <cstdint>
#include <utility>

#include "foundation/containers/IterateurMapping.h"
#include "foundation/containers/TableAssociations.h"

namespace vx {

template <class K, class V>
class TypeMapping {
public:
    using key_type = K;
    using mapped_type = V;
    // The iterators of this mapping (TypeMapping<K, V>::TIterateurMappingClef).
    using TIterateurMappingClef = vx::TIterateurMappingClef<K, V>;
    using TITerateurMappingValeur = vx::TITerateurMappingValeur<K, V>;

    explicit TypeMapping(bool AAvecLookupInverse = false)
        : FTable(PasCroissance, true, AAvecLookupInverse) {}

    static TypeMapping Create(bool AAvecLookupInverse) { return TypeMapping(AAvecLookupInverse); }
    // Sets whether the value index is kept, and empties the mapping.
    void Init(bool AAvecLookupInverse) { FTable.Reinitialiser(AAvecLookupInverse); }

    // Empties the mapping; its arrays keep their capacity for reuse.
    void Clear() { FTable.Vider(); }

    // Adds the entry, or replaces the value of the key.
    void SetValue(const K& ACle, V AValeur) {
        std::int32_t pos;
        if (FTable.ChercherCle(ACle, pos))
            FTable.ChangerValeur(pos, std::move(AValeur));
        else
            FTable.Ajouter(pos, ACle, std::move(AValeur));
    }

    // The value of the key, or the empty value when the key is absent.
    V GetValue(const K& ACle) const {
        std::int32_t pos;
        if (FTable.ChercherCle(ACle, pos)) return FTable.EntreeParCle(pos).Valeur;
        return V{};
    }

    std::int32_t Count() const { return FTable.Count(); }
    bool AvecLookupInverse() const { return FTable.AvecLookupInverse(); }
    // Slots used so far, and the length of the slot array.
    std::int32_t NbAssocs() const { return FTable.NbAssocs(); }
    std::int32_t CapaciteAssocs() const { return FTable.CapaciteAssocs(); }

    // The keys in key order, or in value order when ATriParValeur and the
    // mapping keeps its value index; backwards with AReverse.
    TIterateurMappingClef Keys(bool ATriParValeur = false, bool AReverse = false) const {
        return TIterateurMappingClef(FTable.Assocs(), Index(ATriParValeur), FTable.Count(),
                                     AReverse);
    }
    // The values, in the same orders.
    TITerateurMappingValeur Values(bool ATriParValeur = false, bool AReverse = false) const {
        return TITerateurMappingValeur(FTable.Assocs(), Index(ATriParValeur), FTable.Count(),
                                       AReverse);
    }

private:
    static constexpr std::int32_t PasCroissance = 10;

    const TStockagePartage<std::int32_t>& Index(bool ATriParValeur) const {
        return ATriParValeur && FTable.AvecLookupInverse() ? FTable.IndexParValeur()
                                                           : FTable.IndexParCle();
    }

    TTableAssociations<K, V> FTable;
};

}  // namespace vx
