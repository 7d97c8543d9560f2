/*
 * Pins down how THashMap grows, probes, removes, shares and releases its slots, as well as the
 * results of its calls. Most tests use plain int keys and read Capacite and GrowThreshold to see
 * the table change, while ClePlacee places keys in chosen slots to build collisions. A random run
 * against std::unordered_map covers mixtures of writes that the small cases do not reach. Several
 * expectations are about sharing: copies use the same slots until one of them writes, so each such
 * test also checks that the original is unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"

namespace vx {

// A key whose hash code is its own value minus one, so that the slot of
// key v is v AND (slots - 1): the tests below choose collisions and wraps.
struct ClePlacee {
    // With 4 slots, 3, 7, 11 and 15 all have slot 3 as home; with 16 slots, 14, 30 and 46 all have
    // slot 14.
    int V;
    bool operator==(const ClePlacee&) const = default;
};
// The specialisation must be declared in a scope that encloses the template, hence before the
// unnamed namespace, and ahead of the first map that uses this key.
template <>
struct TEgaliteParDefaut<ClePlacee> {
    static std::uint32_t Hacher(const ClePlacee& c) { return static_cast<std::uint32_t>(c.V - 1); }
    static bool Egaux(const ClePlacee& a, const ClePlacee& b) { return a.V == b.V; }
};

namespace {

using tests::MessageDe;

TEST(THashMap, TableStartsAtFourSlotsAndDoublesAtThreeQuarters) {
    THashMap<int, int> m;
    EXPECT_EQ(m.Capacite(), 0);
    EXPECT_EQ(m.GrowThreshold(), 0);
    struct Etape {
        int Count, Slots, Seuil;
    };
    // Growth happens when an entry is added with the count already at the threshold: 3 entries fit
    // in 4 slots, the 4th doubles to 8 with threshold 6, the 7th to 16 and the 13th to 32.
    const Etape etapes[] = {{1, 4, 3}, {2, 4, 3},   {3, 4, 3},   {4, 8, 6},
                            {6, 8, 6}, {7, 16, 12}, {13, 32, 24}};
    // n runs on from row to row, so one map goes through all the steps.
    int n = 0;
    for (const Etape& e : etapes) {
        for (; n < e.Count; ++n) m.Add(n * 10, n);
        EXPECT_EQ(m.Count(), e.Count);
        EXPECT_EQ(m.Capacite(), e.Slots) << e.Count;
        EXPECT_EQ(m.GrowThreshold(), e.Seuil) << e.Count;
    }
    // Entries placed before the three doublings must still be found after them.
    for (int i = 0; i < n; ++i) EXPECT_EQ(m.GetValeurOuDefaut(i * 10), i);
}

TEST(THashMap, TryAddOfAPresentKeyChangesNothingButMayGrow) {
    THashMap<int, String> m;
    EXPECT_TRUE(m.TryAdd(1, u"un"));
    EXPECT_TRUE(m.TryAdd(2, u"deux"));
    EXPECT_TRUE(m.TryAdd(3, u"trois"));
    ASSERT_EQ(m.Capacite(), 4);
    // The count of 3 is at the threshold, so the table doubles even though key 2 is found and
    // nothing is added.
    EXPECT_FALSE(m.TryAdd(2, u"autre"));
    EXPECT_EQ(m.GetValeurOuDefaut(2), u"deux");
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(m.Capacite(), 8);  // the growth test precedes the lookup
}

TEST(THashMap, AddOfAPresentKeyRaises) {
    THashMap<String, int> m;
    m.Add(u"clé", 1);
    // The refused Add must leave the first value in place.
    EXPECT_EQ(MessageDe<EListError>([&] { m.Add(u"clé", 2); }), "Doublons non autorisés");
    EXPECT_EQ(m.GetValeurOuDefaut(u"clé"), 1);
}

// A miss overwrites the output variable with the empty value, so a caller cannot preload a
// fallback in it. GetValeurOuDefaut gives the same empty value, which does not tell an absent key
// from one stored with an empty text; ContainsKey does.
TEST(THashMap, LookupsOfAbsentKeysGiveTheEmptyValue) {
    THashMap<int, String> m;
    String valeur = u"ancienne";
    EXPECT_FALSE(m.TryGetValue(5, valeur));  // no slots at all
    EXPECT_EQ(valeur, u"");
    m.Add(1, u"un");
    valeur = u"ancienne";
    EXPECT_FALSE(m.TryGetValue(5, valeur));
    EXPECT_EQ(valeur, u"");
    EXPECT_TRUE(m.TryGetValue(1, valeur));
    EXPECT_EQ(valeur, u"un");
    EXPECT_EQ(m.GetValeurOuDefaut(7), u"");
    EXPECT_FALSE(m.ContainsKey(7));
    EXPECT_TRUE(m.ContainsKey(1));
}

TEST(THashMap, CollidingKeysAndWrappingProbes) {
    THashMap<ClePlacee, int> m;
    m.Add({3}, 30);  // slot 3 of 4
    m.Add({7}, 70);  // also slot 3: wraps to slot 0
    // Home slot 3 and then slot 0 are taken, so this one lands in slot 1.
    m.Add({11}, 110);
    ASSERT_EQ(m.Capacite(), 4);
    std::vector<int> ordreDesCases;
    for (const auto& item : m) ordreDesCases.push_back(item.Key.V);
    // Enumeration goes by slot and not by insertion: 7 in slot 0, 11 in slot 1, 3 in slot 3.
    EXPECT_EQ(ordreDesCases, (std::vector<int>{7, 11, 3}));
    EXPECT_EQ(m.GetValeurOuDefaut({3}), 30);
    EXPECT_EQ(m.GetValeurOuDefaut({7}), 70);
    EXPECT_EQ(m.GetValeurOuDefaut({11}), 110);
    EXPECT_FALSE(m.ContainsKey({15}));  // probes the whole run, stops at the free slot

    // Doubling re-places the entries from their stored codes.
    m.Add({4}, 40);
    ASSERT_EQ(m.Capacite(), 8);
    // With 8 slots, 7 moves to a home of its own, while 3 and 11 still share slot 3 and 4 has its
    // home right beside them.
    for (int k : {3, 7, 11, 4}) EXPECT_EQ(m.GetValeurOuDefaut({k}), k * 10) << k;
}

TEST(THashMap, RemoveKeepsTheRestOfTheProbeRunReachable) {
    THashMap<ClePlacee, int> m(16);
    ASSERT_EQ(m.Capacite(), 16);
    // A run across the end of the table: 14, 15, 0, 1, 2 (homes 14, 14, 15, 0, 14).
    for (int k : {14, 30, 15, 16, 46}) m.Add({k}, k);
    // Key 30 sits in slot 15, in the middle of the run. If that slot were merely emptied, a search
    // for 46, which starts at 14, would stop there and miss it.
    EXPECT_TRUE(m.Remove({30}));
    EXPECT_FALSE(m.Remove({30}));
    for (int k : {14, 15, 16, 46}) EXPECT_EQ(m.GetValeurOuDefaut({k}), k) << k;
    // This frees the home slot of 46, which must still be found.
    EXPECT_TRUE(m.Remove({14}));
    for (int k : {15, 16, 46}) EXPECT_EQ(m.GetValeurOuDefaut({k}), k) << k;
    EXPECT_EQ(m.Count(), 3);
}

TEST(THashMap, AgreesWithUnorderedMapUnderRandomWrites) {
    THashMap<int, int> m;
    std::unordered_map<int, int> reference;
    // A fixed seed gives the same sequence on each run, so a failure can be reproduced. The
    // unsigned product wraps by definition.
    unsigned x = 99;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        // Only 3000 keys for 20000 steps, so that present keys are met often and removals find
        // something to remove.
        const int cle = static_cast<int>((x >> 8) % 3000);
        switch ((x >> 4) % 3) {
            case 0:
                m.AddOrSetValue(cle, i);
                reference[cle] = i;
                break;
            case 1:
                // Both calls keep the old value of a present key and report whether they added, so
                // the results can be compared step by step.
                EXPECT_EQ(m.TryAdd(cle, i), reference.emplace(cle, i).second);
                break;
            default:
                EXPECT_EQ(m.Remove(cle), reference.erase(cle) == 1);
        }
    }
    EXPECT_EQ(m.Count(), static_cast<int>(reference.size()));
    for (int cle = 0; cle < 3000; ++cle) {
        // The value is compared only for a key that is present, since a miss replaces it with the
        // empty value.
        int v = -1;
        const auto it = reference.find(cle);
        ASSERT_EQ(m.TryGetValue(cle, v), it != reference.end()) << cle;
        if (it != reference.end()) {
            EXPECT_EQ(v, it->second) << cle;
        }
    }
}

TEST(THashMap, CopiesShareSlotsUntilOneWrites) {
    THashMap<int, String> a;
    a.Add(1, u"un");
    a.Add(2, u"deux");
    THashMap<int, String> b = a;
    EXPECT_TRUE(b.PartageStockage(a));
    // The first write gives b slots of its own; the later one then works on those.
    b.AddOrSetValue(1, u"changé");
    b.Add(3, u"trois");
    EXPECT_FALSE(b.PartageStockage(a));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a.GetValeurOuDefaut(1), u"un");
    EXPECT_FALSE(a.ContainsKey(3));
    EXPECT_EQ(b.GetValeurOuDefaut(1), u"changé");

    // Doubling through a copy leaves the original's slots as they were.
    THashMap<int, String> c = a;
    c.Add(4, u"quatre");
    // This is the fourth entry of c, past the threshold of 3, so c doubles alone.
    c.Add(5, u"cinq");
    EXPECT_EQ(c.Capacite(), 8);
    EXPECT_EQ(a.Capacite(), 4);
    EXPECT_EQ(a.GetValeurOuDefaut(2), u"deux");

    THashMap<int, String> d = a;
    // Removing and clearing are writes too and must not reach the slots that a still uses.
    d.Remove(1);
    d.Clear();
    EXPECT_EQ(a.GetValeurOuDefaut(1), u"un");
}

// The lookup comes before the growth test here, the reverse of TryAdd, so replacing a value leaves
// the table size alone.
TEST(THashMap, AddOrSetValueAddsOrReplaces) {
    THashMap<int, int> m;
    m.AddOrSetValue(1, 10);  // no slots yet: grows first
    EXPECT_EQ(m.Capacite(), 4);
    m.AddOrSetValue(1, 11);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetValeurOuDefaut(1), 11);
    m.AddOrSetValue(2, 20);
    m.AddOrSetValue(3, 30);
    m.AddOrSetValue(3, 31);  // present: no growth even at the threshold
    EXPECT_EQ(m.Capacite(), 4);
    m.AddOrSetValue(4, 40);
    EXPECT_EQ(m.Capacite(), 8);
    EXPECT_EQ(m.GetValeurOuDefaut(3), 31);
}

// Clear drops the table instead of keeping it for reuse: the next Add starts again from 4 slots.
TEST(THashMap, ClearReleasesTheSlots) {
    THashMap<int, int> m;
    for (int i = 0; i < 10; ++i) m.Add(i, i);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.Capacite(), 0);
    EXPECT_EQ(m.GrowThreshold(), 0);
    EXPECT_FALSE(m.ContainsKey(1));
    m.Add(1, 1);
    EXPECT_EQ(m.Capacite(), 4);
}

TEST(THashMap, KeysValuesAndEnumeration) {
    THashMap<int, String> m;
    // Each value is as long as its key, so 3 goes with xxx and a mismatched pair would show.
    for (int i = 1; i <= 5; ++i) m.Add(i, String(static_cast<std::size_t>(i), u'x'));
    THashMap<int, String>::TKeyCollection cles = m.Keys();
    m.Add(6, u"après");  // the view keeps the map as it was
    std::vector<int> vues = cles.ToArray();
    // The order of keys follows the slots, so it is sorted before comparing.
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cles.Count(), 5);

    auto paires = m.ToArray();
    std::sort(paires.begin(), paires.end());
    ASSERT_EQ(paires.size(), 6u);
    const std::pair<int, String> troisieme{3, u"xxx"};
    EXPECT_EQ(paires[2], troisieme);
    EXPECT_TRUE(m.ContainsValue(u"après"));
    EXPECT_FALSE(m.ContainsValue(u"absent"));

    int vus = 0;
    // The enumerator starts before the first entry, so MoveNext has to come before the first
    // Current.
    for (auto it = m.GetEnumerator(); it.MoveNext();) {
        const auto& item = it.Current();
        EXPECT_EQ(m.GetValeurOuDefaut(item.Key), item.Value);
        ++vus;
    }
    EXPECT_EQ(vus, 6);
}

TEST(THashMap, CapacityRequests) {
    EXPECT_EQ(MessageDe<EArgumentOutOfRangeException>([] { THashMap<int, int> m(-1); }),
              "Argument hors limites");
    // The request counts slots, not entries, and is rounded up to a power of two, with 4 as the
    // least except for 0. A map asked for 4 still grows at its fourth entry.
    const std::pair<int, int> cas[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {100, 128}};
    for (auto [demande, cases] : cas) {
        const THashMap<int, int> m(demande);
        EXPECT_EQ(m.Capacite(), cases) << demande;
    }

    THashMap<int, int> m(64);
    for (int i = 0; i < 4; ++i) m.Add(i, i);
    m.TrimExcess();
    EXPECT_EQ(m.Capacite(), 8);  // 4 slots would leave no free one
    // A search for an absent key ends at a free slot, so this lookup depends on the trimmed table
    // having one.
    EXPECT_FALSE(m.ContainsKey(99));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.GetValeurOuDefaut(i), i);
    m.Clear();
    // With no entries left, trimming must not bring back the minimum table.
    m.TrimExcess();
    EXPECT_EQ(m.Capacite(), 0);
}

TEST(THashMap, AMapMovedFromIsUninitialised) {
    THashMap<int, int> a;
    a.Add(1, 1);
    THashMap<int, int> b = std::move(a);
    EXPECT_EQ(b.GetValeurOuDefaut(1), 1);
    // Used after the move on purpose: that use must raise.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    EXPECT_EQ(MessageDe<EListError>([&] { a.TryAdd(2, 2); }), "Initialisation manquante");
    // Lookups raise as well, unlike on an empty map, where they just answer false.
    EXPECT_THROW((void)a.ContainsKey(1), EListError);
    // Clear makes the map usable again.
    a.Clear();
    EXPECT_TRUE(a.TryAdd(2, 2));
}

}  // namespace
}  // namespace vx
