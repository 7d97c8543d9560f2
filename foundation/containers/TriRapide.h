#pragma once
// The in-place quicksort of the lists and sorted sets: the middle element is
// the pivot, two indexes move towards each other swapping out-of-place
// pairs; the smaller part is sorted by recursion and the larger by iteration,
// so the depth stays logarithmic. Not stable.

#include <cstdint>
#include <utility>

namespace vx {

// Sorts AElements[ALo..AHi] with AComparer (negative, 0 or positive).
template <class T, class TComparer>
void TriRapide(T* AElements, std::int32_t ALo, std::int32_t AHi, TComparer& AComparer) {
    using std::swap;
    while (ALo < AHi) {
        if (AHi - ALo == 1) {
            if (AComparer(AElements[ALo], AElements[AHi]) > 0) swap(AElements[ALo], AElements[AHi]);
            return;
        }
        std::int32_t i = ALo;
        std::int32_t j = AHi;
        std::int32_t pivot = ALo + (AHi - ALo) / 2;
        do {
            // The bounds only matter for a comparer that is not a consistent
            // order: then the result is unordered, but memory stays safe.
            while (i < AHi && AComparer(AElements[i], AElements[pivot]) < 0) ++i;
            while (j > ALo && AComparer(AElements[j], AElements[pivot]) > 0) --j;
            if (i <= j) {
                if (i != j) {
                    swap(AElements[i], AElements[j]);
                    // The pivot is followed where the swap took it.
                    if (pivot == i)
                        pivot = j;
                    else if (pivot == j)
                        pivot = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - ALo < AHi - i) {
            if (ALo < j) TriRapide(AElements, ALo, j, AComparer);
            ALo = i;
        } else {
            if (i < AHi) TriRapide(AElements, i, AHi, AComparer);
            AHi = j;
        }
    }
}

}  // namespace vx
