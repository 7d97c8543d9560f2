#pragma once
// TCurseurEnsemble: membership in a sorted set of rows for a walk that asks
// rows in increasing order. The cursor only moves forward, so a walk over N
// rows costs N + the set's size comparisons instead of N bisections. It
// reads the set as it was when the cursor was made (the cursor holds the
// storage, so a change of the set during the walk is not seen). Asking a
// row below the previous one is a misuse (the answer would be wrong): use
// the set's Contains for one row.

#include <cstdint>
#include <iterator>

#include "foundation/containers/TypeEnsemble.h"

namespace vx {

class TCurseurEnsemble {
public:
    explicit TCurseurEnsemble(const TypeEnsemble<std::int32_t>& AEnsemble)
        : FElements(AEnsemble.GetEnumerator()) {
        if (FElements != std::default_sentinel) FCourant = &*FElements;
        FFin = FCourant + AEnsemble.Count();
    }

    bool Contient(std::int32_t ALigne) {
        while (FCourant != FFin && *FCourant < ALigne) ++FCourant;
        return FCourant != FFin && *FCourant == ALigne;
    }

private:
    // Keeps the storage alive for the pointers below.
    TIterateurFwd<std::int32_t> FElements;
    const std::int32_t* FFin = nullptr;
    const std::int32_t* FCourant = nullptr;
};

}  // namespace vx
