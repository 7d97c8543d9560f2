#pragma once
// Iterators of the sorted mappings (TypeMapping): they walk one index of a
// mapping, in key order or in value order, forwards or backwards, and yield
// keys (TIterateurMappingClef) or values (TITerateurMappingValeur).
//
// An iterator holds counted references to the slots and to the index it
// follows, as they were when it was made: the mapping copies those arrays
// before changing them, so the iterator goes on over the old entries.
//
// Both the loop protocol of the system (MoveNext, then Current, which reads
// without moving) and C++ range-for are offered.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/StockagePartage.h"
#include "foundation/containers/TableAssociations.h"

namespace vx {

template <class K, class V>
class TIterateurMapping {
public:
    using difference_type = std::ptrdiff_t;

    TIterateurMapping() = default;
    // Walks the first ACount numbers of AIndex, from the last with AReverse.
    TIterateurMapping(TStockagePartage<TAssoc<K, V>> AAssocs, TStockagePartage<std::int32_t> AIndex,
                      std::int32_t ACount, bool AReverse)
        : FAssocs(std::move(AAssocs)),
          FIndex(std::move(AIndex)),
          FIndexCourant(AReverse ? ACount : -1),
          FLimIndex(AReverse ? 0 : ACount - 1),
          FCount(ACount),
          FReverse(AReverse) {}

    // One step; False once the last entry was reached.
    bool MoveNext() {
        if (FIndexCourant == FLimIndex) return false;
        FIndexCourant += FReverse ? -1 : 1;
        return true;
    }

protected:
    // The entry reached by MoveNext; the range error before the first step.
    const TAssoc<K, V>& EntreeCourante() const {
        if (FIndexCourant < 0 || FIndexCourant >= FCount) LeverErreurEtendue();
        return FAssocs[FIndex[FIndexCourant]];
    }

    // Range-for: one step, remembering whether the walk is over.
    void Avancer() { FFini = !MoveNext(); }
    bool Fini() const { return FFini; }

private:
    TStockagePartage<TAssoc<K, V>> FAssocs;
    TStockagePartage<std::int32_t> FIndex;
    std::int32_t FIndexCourant = -1;
    std::int32_t FLimIndex = -1;
    std::int32_t FCount = 0;
    bool FReverse = false;
    bool FFini = true;
};

// Yields the keys.
template <class K, class V>
class TIterateurMappingClef : public TIterateurMapping<K, V> {
public:
    using value_type = K;
    using TIterateurMapping<K, V>::TIterateurMapping;

    const K& Current() const { return this->EntreeCourante().Cle; }

    // The iterator drives a loop itself.
    TIterateurMappingClef GetEnumerator() const { return *this; }
    TIterateurMappingClef begin() const {
        TIterateurMappingClef i = *this;
        i.Avancer();
        return i;
    }
    std::default_sentinel_t end() const { return {}; }
    const K& operator*() const { return Current(); }
    TIterateurMappingClef& operator++() {
        this->Avancer();
        return *this;
    }
    void operator++(int) { this->Avancer(); }
    bool operator==(std::default_sentinel_t) const { return this->Fini(); }
};

// Yields the values.
template <class K, class V>
class TITerateurMappingValeur : public TIterateurMapping<K, V> {
public:
    using value_type = V;
    using TIterateurMapping<K, V>::TIterateurMapping;

    const V& Current() const { return this->EntreeCourante().Valeur; }

    TITerateurMappingValeur GetEnumerator() const { return *this; }
    TITerateurMappingValeur begin() const {
        TITerateurMappingValeur i = *this;
        i.Avancer();
        return i;
    }
    std::default_sentinel_t end() const { return {}; }
    const V& operator*() const { return Current(); }
    TITerateurMappingValeur& operator++() {
        this->Avancer();
        return *this;
    }
    void operator++(int) { this->Avancer(); }
    bool operator==(std::default_sentinel_t) const { return this->Fini(); }
};

}  // namespace vx
