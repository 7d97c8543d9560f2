#include <gtest/gtest.h>

#include <algorithm>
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

// Sizes around the prefetching threshold (4096) and the small ones where the
// last halving steps are all there is.
const int Tailles[] = {0, 1, 2, 3, 7, 8, 100, 4095, 4096, 4097, 4098, 9001};

const Forme Formes[] = {
    {"pairs", [](int i) { return 2 * i; }},
    {"negatifs", [](int i) { return 3 * i - 5000; }},
    {"doublons", [](int i) { return i / 3; }},
    {"tous_egaux", [](int) { return 7; }},
};

// Every value from one below the first to one above the last is looked up.
TEST(RechercheDichotomique, FindsWhatLowerBoundFinds) {
    for (const Forme& forme : Formes) {
        for (int n : Tailles) {
            std::vector<int> v(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = forme.Valeur(i);
            const int bas = n ? v.front() - 1 : -1;
            const int haut = n ? v.back() + 1 : 1;
            for (int x = bas; x <= haut; ++x) {
                const int* attendu = std::lower_bound(v.data(), v.data() + n, x);
                const int* trouve = PremierNonInferieur(v.data(), n, x, std::less<int>());
                ASSERT_EQ(trouve - v.data(), attendu - v.data())
                    << forme.Nom << " n=" << n << " x=" << x;
            }
        }
    }
}

TEST(RechercheDichotomique, FollowsTheGivenOrder) {
    // Decreasing values under "greater than": the order comes from AMoins.
    std::vector<int> v(5000);
    for (int i = 0; i < 5000; ++i) v[static_cast<std::size_t>(i)] = 10000 - 2 * i;
    for (int x : {10001, 10000, 9999, 5001, 5000, 2, 1, 0}) {
        const int* attendu = std::lower_bound(v.data(), v.data() + 5000, x, std::greater<int>());
        EXPECT_EQ(PremierNonInferieur(v.data(), 5000, x, std::greater<int>()) - v.data(),
                  attendu - v.data())
            << x;
    }
}

}  // namespace
}  // namespace vx
