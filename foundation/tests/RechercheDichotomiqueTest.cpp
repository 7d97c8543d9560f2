#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/RechercheDichotomique.h"

namespace vx {
namespace {

// An increasing array: element i is Valeur(i).
struct Forme {
    const char* Nom;
    int (*Valeur)(int);
};

// Small sizes, where only the last halving steps run, and sizes around the
// prefetching thresholds (32 KiB: 8192 ints, 4096 64-bit integers).
const int Tailles[] = {0, 1, 2, 3, 7, 8, 16, 17, 100, 4095, 4096, 4097, 8191, 8192, 8193, 20001};

// Every value from one below the first to one above the last is looked up.
template <class T>
void ComparerAvecLowerBound(const Forme& AForme, int ANombre) {
    std::vector<T> v(static_cast<std::size_t>(ANombre));
    for (int i = 0; i < ANombre; ++i) v[static_cast<std::size_t>(i)] = AForme.Valeur(i);
    const T bas = ANombre ? v.front() - 1 : -1;
    const T haut = ANombre ? v.back() + 1 : 1;
    for (T x = bas; x <= haut; ++x) {
        const T* attendu = std::lower_bound(v.data(), v.data() + ANombre, x);
        const T* trouve = PremierNonInferieur(v.data(), ANombre, x, std::less<T>());
        ASSERT_EQ(trouve - v.data(), attendu - v.data())
            << AForme.Nom << " n=" << ANombre << " x=" << x << " sizeof " << sizeof(T);
    }
}

const Forme Formes[] = {
    {"pairs", [](int i) { return 2 * i; }},
    {"negatifs", [](int i) { return 3 * i - 5000; }},
    {"doublons", [](int i) { return i / 3; }},
    {"tous_egaux", [](int) { return 7; }},
};

TEST(RechercheDichotomique, FindsWhatLowerBoundFinds) {
    for (const Forme& forme : Formes) {
        for (int n : Tailles) {
            ComparerAvecLowerBound<int>(forme, n);
            ComparerAvecLowerBound<std::int64_t>(forme, n);
        }
    }
}

TEST(RechercheDichotomique, FollowsTheGivenOrder) {
    // Decreasing values under "greater than": the order comes from AMoins.
    constexpr int n = 20000;
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = 2 * n - 2 * i;
    for (int x : {2 * n + 1, 2 * n, 2 * n - 1, n + 1, n, 2, 1, 0}) {
        const int* attendu = std::lower_bound(v.data(), v.data() + n, x, std::greater<int>());
        EXPECT_EQ(PremierNonInferieur(v.data(), n, x, std::greater<int>()) - v.data(),
                  attendu - v.data())
            << x;
    }
}

}  // namespace
}  // namespace vx
