#pragma once
// The results of a smart search: one record per item found, with its rank
// and the mask of its matched characters, kept in a list sorted by a
// comparer (by default: higher level first, then by the stored string in
// code-unit order, so "Zoo" comes before "abc").

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/TypeListe.h"
#include "foundation/core/Types.h"

namespace vx {

class TObject;

enum TMatchType : std::uint8_t {
    mtPerfect,    // the item is the search
    mtMediumPos,  // the item holds the whole search phrase early
    mtLow         // the item holds every word, in order or not
};

struct TResultInfo {
    TObject* FObject = nullptr;  // the item's object (not owned)
    String FString;              // the item as stored
    int FMatchLevel = 0;         // higher first
    TMatchType FMatchType = mtLow;
    // One entry per code unit of the normalised item (which has the stored
    // item's length): 1 where the search matched, 0 elsewhere.
    TypeListe<int> FWordMask;
};

// Negative when L sorts before R, 0 when equal, positive after.
using TComparateurResultats = std::function<int(const TResultInfo& L, const TResultInfo& R)>;

// Higher FMatchLevel first; equal levels by FString, code unit by code unit.
int ComparerResultatsParDefaut(const TResultInfo& L, const TResultInfo& R);

class TSearchResults {
public:
    explicit TSearchResults(TComparateurResultats AComparateur = ComparerResultatsParDefaut);

    int Count() const { return static_cast<int>(FItems.size()); }
    const TResultInfo& operator[](int AIndex) const {
        return FItems.at(static_cast<std::size_t>(AIndex));
    }
    std::vector<TResultInfo>::const_iterator begin() const { return FItems.begin(); }
    std::vector<TResultInfo>::const_iterator end() const { return FItems.end(); }

    void Add(TResultInfo AInfo) { FItems.push_back(std::move(AInfo)); }
    // Empties the list and makes room for ACapacite results.
    void Clear(int ACapacite = 0);
    // Orders the results by the comparer (stable: equal results keep the
    // order they were added in).
    void Sort();
    // An empty comparer gives the default one back.
    void SetComparateur(TComparateurResultats AComparateur);

private:
    std::vector<TResultInfo> FItems;
    TComparateurResultats FComparateur;
};

}  // namespace vx
