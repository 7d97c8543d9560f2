/*
 * Checks THashSet the way the map is checked: table size, membership, shared copies and the state
 * after a move. Sets built from a list are sized at once from the number of values given, whereas
 * Add grows the table step by step, and the two paths give different capacities for the same
 * count. Contents are compared in sorted order through a small helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/containers/HashSet.h"
#include "foundation/core/Guid.h"

namespace vx {
namespace {

// Sorting keeps the comparisons independent of the order in which ToArray gives the values.
std::vector<std::uint32_t> Trie(const THashSet<std::uint32_t>& s) {
    std::vector<std::uint32_t> v = s.ToArray();
    std::sort(v.begin(), v.end());
    return v;
}

TEST(THashSet, CreateSizesTheTableOnceAndSkipsDuplicates) {
    const THashSet<std::uint32_t> s{5, 5, 7};
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Capacite(), 4);
    EXPECT_EQ(Trie(s), (std::vector<std::uint32_t>{5, 7}));

    // Slots: the power of two at or above one and a half times the values.
    const std::pair<int, int> cas[] = {{0, 0}, {1, 4}, {3, 4}, {4, 8}, {10, 16}, {1000, 2048}};
    // The product is rounded down: 3 values give 4 and so 4 slots, where 4.5 would need 8. 4
    // values give 6 and so 8 slots, 1000 give 1500 and so 2048.
    for (auto [n, cases] : cas) {
        std::vector<std::uint32_t> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i * 7);
        const THashSet<std::uint32_t> t(v);
        EXPECT_EQ(t.Capacite(), cases) << n;
        EXPECT_EQ(t.Count(), n);
        for (std::uint32_t x : v) EXPECT_TRUE(t.Contains(x));
        // The values are multiples of 7, so 1 is absent from each set, including the one without
        // slots.
        EXPECT_FALSE(t.Contains(1));
    }
}

TEST(THashSet, AddContainsRemoveClear) {
    THashSet<std::uint32_t> s;
    EXPECT_FALSE(s.Contains(1));
    EXPECT_TRUE(s.Add(1));
    EXPECT_FALSE(s.Add(1));
    for (std::uint32_t i = 2; i <= 100; ++i) EXPECT_TRUE(s.Add(i * 1000));
    EXPECT_EQ(s.Count(), 100);
    // 128 slots hold 96 values at three quarters, so the 97th doubles the table to 256.
    EXPECT_EQ(s.Capacite(), 256);
    EXPECT_TRUE(s.Contains(50000));
    EXPECT_TRUE(s.Remove(50000));
    EXPECT_FALSE(s.Remove(50000));
    EXPECT_FALSE(s.Contains(50000));
    for (std::uint32_t i = 2; i <= 100; ++i) {
        // 50 stands for the value 50000 removed just above.
        if (i != 50) {
            EXPECT_TRUE(s.Contains(i * 1000)) << i;
        }
    }
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Capacite(), 0);
    EXPECT_FALSE(s.Contains(1));
}

TEST(THashSet, CopiesShareSlotsUntilOneWrites) {
    const THashSet<std::uint32_t> a{1, 2, 3};
    THashSet<std::uint32_t> b = a;
    EXPECT_TRUE(b.PartageStockage(a));
    // The first write separates b from a; the removal then touches only b.
    b.Add(4);
    b.Remove(1);
    EXPECT_EQ(Trie(a), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(Trie(b), (std::vector<std::uint32_t>{2, 3, 4}));
}

// The two identifiers differ in their last digit alone, so a comparison that stopped short would
// confuse them.
TEST(THashSet, GuidsAndTexts) {
    constexpr TGUID g1 = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B01}");
    constexpr TGUID g2 = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B02}");
    THashSet<TGUID> guids{g1};
    EXPECT_TRUE(guids.Contains(g1));
    EXPECT_FALSE(guids.Contains(g2));
    EXPECT_TRUE(guids.Add(g2));

    THashSet<String> textes{u"Été", u"été"};
    EXPECT_EQ(textes.Count(), 2);  // keys are compared exactly
    EXPECT_TRUE(textes.Contains(u"Été"));
    EXPECT_FALSE(textes.Contains(u"ETE"));
}

TEST(THashSet, ASetMovedFromIsUninitialised) {
    THashSet<std::uint32_t> a{1};
    THashSet<std::uint32_t> b = std::move(a);
    // Used after the move on purpose: that use must raise.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    EXPECT_THROW(a.Add(2), EListError);
    EXPECT_TRUE(b.Contains(1));
    // The requested capacity is rounded up to a power of two, here from 9 to 16.
    EXPECT_EQ(THashSet<std::uint32_t>::CreateWithCapacity(9).Capacite(), 16);
}

}  // namespace
}  // namespace vx
