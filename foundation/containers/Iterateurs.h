#pragma once
// Iterators of the lists and sorted sets. An iterator holds a counted
// reference to the storage as it was when the iterator was made, and the
// count of that moment: writing to the container during a walk detaches the
// container's storage, and the walk goes on over the old elements.
//
// Both the loop protocol of the system (MoveNext, then Current, which reads
// and advances) and C++ range-for (begin, end, *, ++) are offered.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "foundation/containers/StockagePartage.h"

namespace vx {

template <class T>
class TIterateurFwd {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    TIterateurFwd() = default;
    TIterateurFwd(TStockagePartage<T> AItems, std::int32_t ALimIndex)
        : FItems(std::move(AItems)), FLimIndex(ALimIndex) {}

    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    const T& Current() { return FItems[FIndexCourant++]; }

    TIterateurFwd begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    const T& operator*() const { return FItems[FIndexCourant]; }
    TIterateurFwd& operator++() {
        ++FIndexCourant;
        return *this;
    }
    void operator++(int) { ++FIndexCourant; }
    bool operator==(std::default_sentinel_t) const { return FIndexCourant == FLimIndex; }

private:
    TStockagePartage<T> FItems;
    std::int32_t FLimIndex = 0;
    std::int32_t FIndexCourant = 0;
};

// The walk from the last element down to the first.
template <class T>
class TIterateurRev {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    TIterateurRev() = default;
    TIterateurRev(TStockagePartage<T> AItems, std::int32_t ACount)
        : FItems(std::move(AItems)), FIndexCourant(ACount - 1) {}

    bool MoveNext() const { return FIndexCourant >= 0; }
    const T& Current() { return FItems[FIndexCourant--]; }

    TIterateurRev begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    const T& operator*() const { return FItems[FIndexCourant]; }
    TIterateurRev& operator++() {
        --FIndexCourant;
        return *this;
    }
    void operator++(int) { --FIndexCourant; }
    bool operator==(std::default_sentinel_t) const { return FIndexCourant < 0; }

private:
    TStockagePartage<T> FItems;
    std::int32_t FIndexCourant = -1;
};

}  // namespace vx
