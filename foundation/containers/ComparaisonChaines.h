#pragma once
// The order of texts in the lists and sorted sets: the user's locale,
// case-sensitive (the collation of the process-wide format settings). Tests
// and special programs may install another comparison.

#include <atomic>

#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"

namespace vx {

// Compares two texts: negative, 0 or positive.
using TFonctionComparaisonChaines = int (*)(StringView A, StringView B);

// Compares by UTF-16 code units.
inline int ComparerChainesOrdinal(StringView A, StringView B) {
    return A.compare(B);
}

// The user's locale, case-sensitive: the order in force by default.
inline int ComparerChainesLocale(StringView A, StringView B) {
    return ComparerSelonLocale(A, B);
}

namespace detail {
inline constinit std::atomic<TFonctionComparaisonChaines> GComparaisonChaines{
    &ComparerChainesLocale};
}

// Installs the comparison of texts of every list and sorted set of String;
// nullptr restores the locale's order. Meant for start-up, before any
// container of texts holds elements: sets already built keep the order they
// were built in.
inline void DefinirComparaisonChainesConteneurs(TFonctionComparaisonChaines AFonction) {
    detail::GComparaisonChaines.store(AFonction ? AFonction : &ComparerChainesLocale,
                                      std::memory_order_release);
}

inline TFonctionComparaisonChaines ComparaisonChainesConteneurs() {
    return detail::GComparaisonChaines.load(std::memory_order_acquire);
}

// The comparison the containers use: 0 for the same instance without
// comparing, otherwise the installed comparison mapped to -1, 0 or 1.
inline int ComparerChainesConteneurs(const String& A, const String& B) {
    if (&A == &B) return 0;
    const int r = detail::GComparaisonChaines.load(std::memory_order_relaxed)(A, B);
    return (r > 0) - (r < 0);
}

}  // namespace vx
