/*
 * Orders search results through a replaceable comparer, which falls back to the default one
 * whenever an empty function is given.
 */
#include "ui/controls/recherche/ResultatsRecherche.h"

#include <algorithm>

namespace vx {

int ComparerResultatsParDefaut(const TResultInfo& L, const TResultInfo& R) {
    // Levels may be negative: 100, 49, -3 and -57 sort in that order.
    if (L.FMatchLevel != R.FMatchLevel) return L.FMatchLevel > R.FMatchLevel ? -1 : 1;
    const int c = L.FString.compare(R.FString);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TSearchResults::TSearchResults(TComparateurResultats AComparateur)
    : FComparateur(AComparateur ? std::move(AComparateur) : ComparerResultatsParDefaut) {}

void TSearchResults::SetComparateur(TComparateurResultats AComparateur) {
    FComparateur = AComparateur ? std::move(AComparateur) : ComparerResultatsParDefaut;
}

void TSearchResults::Clear(int ACapacite) {
    FItems.clear();
    if (ACapacite > 0) FItems.reserve(static_cast<std::size_t>(ACapacite));
}

void TSearchResults::Sort() {
    // Only a negative answer means "before", so equal results compare false both ways, as
    // stable_sort requires.
    std::stable_sort(
        FItems.begin(), FItems.end(),
        [this](const TResultInfo& L, const TResultInfo& R) { return FComparateur(L, R) < 0; });
}

}  // namespace vx
