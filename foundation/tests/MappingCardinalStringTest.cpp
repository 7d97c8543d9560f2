/*
 * Exercises a map from unsigned 32-bit keys to texts that can also keep an index ordered by value.
 * Tests build a small map, change it, then drain its iterators into vectors through the helpers
 * below and compare the order. The parameterized tests run with and without the value index; the
 * others fix that choice or loop over both. What is pinned down is the two orders, the
 * independence of iterators and copies from later writes, and how the arrays grow and are reused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "foundation/containers/MappingCardinalString.h"
#include "foundation/core/Exception.h"

namespace vx {
namespace {

using Mapping = MappingCardinalString;

// Drains an iterator into a vector. MoveNext must come before the first Current, since a new
// iterator stands ahead of its first entry; an empty map gives an empty vector.
template <class TIterateur>
auto Lister(TIterateur AIterateur) {
    std::vector<typename TIterateur::value_type> r;
    while (AIterateur.MoveNext()) r.push_back(AIterateur.Current());
    return r;
}

// The first flag asks for value order, the second for the reverse direction. On a map without the
// value index the first flag changes nothing.
std::vector<std::uint32_t> Cles(const Mapping& M, bool ATriParValeur = false,
                                bool AReverse = false) {
    return Lister(M.Keys(ATriParValeur, AReverse));
}

std::vector<String> Valeurs(const Mapping& M, bool ATriParValeur = false, bool AReverse = false) {
    return Lister(M.Values(ATriParValeur, AReverse));
}

// Keys go in as 5, 1, 3, so insertion order matches neither sorted order. By key they come out 1,
// 3, 5; by value (cinq, trois, un) they come out 5, 3, 1. Value order is therefore also reverse
// key order here, so a test that must tell those two apart needs other data.
Mapping CinqUnTrois(bool AAvecLookupInverse) {
    Mapping m = Mapping::Create(AAvecLookupInverse);
    m.SetValue(5, u"cinq");
    m.SetValue(1, u"un");
    m.SetValue(3, u"trois");
    return m;
}

// The parameter says whether the map is built with its value index; behaviour that does not depend
// on the index is checked both ways.
class MappingAvecOuSansIndex : public testing::TestWithParam<bool> {};

TEST_P(MappingAvecOuSansIndex, KeysComeInOrderForwardsAndBackwards) {
    const Mapping m = CinqUnTrois(GetParam());
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(Cles(m), (std::vector<std::uint32_t>{1, 3, 5}));
    EXPECT_EQ(Cles(m, false, true), (std::vector<std::uint32_t>{5, 3, 1}));
    EXPECT_EQ(Valeurs(m), (std::vector<String>{u"un", u"trois", u"cinq"}));
}

TEST_P(MappingAvecOuSansIndex, GetValueOfAnAbsentKeyIsTheEmptyText) {
    const Mapping m = CinqUnTrois(GetParam());
    EXPECT_EQ(m.GetValue(3), u"trois");
    // Absent keys are taken below the first key, in both gaps, just above the last and at the top
    // of the range, so a search that stops on a neighbour would be caught.
    for (std::uint32_t absente : {0u, 2u, 4u, 6u, 0xFFFFFFFFu}) EXPECT_EQ(m.GetValue(absente), u"");
}

TEST_P(MappingAvecOuSansIndex, SettingAKeyAgainReplacesItsValue) {
    Mapping m = CinqUnTrois(GetParam());
    m.SetValue(3, u"zzz");
    EXPECT_EQ(m.Count(), 3);
    // Replacing must not use up another association: both counts stay at 3.
    EXPECT_EQ(m.NbAssocs(), 3);
    EXPECT_EQ(m.GetValue(3), u"zzz");
    EXPECT_EQ(Cles(m), (std::vector<std::uint32_t>{1, 3, 5}));
    // In value order the key moves after its new value.
    if (GetParam()) {
        // The values are now cinq, un, zzz, so key 3 goes from the middle (5, 3, 1) to the end. An
        // index entry left under the old text would keep it in the middle or list it twice.
        EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{5, 1, 3}));
    }
}

// Bool() yields false and true, so each TEST_P above runs twice.
INSTANTIATE_TEST_SUITE_P(Mapping, MappingAvecOuSansIndex, testing::Bool());

TEST(MappingCardinalString, KeysByValueFollowTheCodeUnitsOfTheTexts) {
    // Ordinal order: upper case before lower case, U+00E9 after ASCII, and a
    // surrogate pair (U+10000: D800 DC00) before U+FFFD.
    const std::vector<std::pair<std::uint32_t, String>> entrees{
        {1, u"a"},      {2, u"B"},          {3, u"\u00e9"}, {4, u"A"},
        {5, u"\uFFFD"}, {6, u"\U00010000"}, {7, u"b"}};
    Mapping m(true);
    for (const auto& [cle, valeur] : entrees) m.SetValue(cle, valeur);
    // Sorting by code point would swap the last two keys, because 0x10000 is greater than 0xFFFD.
    // Comparing 16-bit units sets D800 against FFFD, which puts key 6 before key 5.
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{4, 2, 1, 7, 3, 6, 5}));
    EXPECT_EQ(Cles(m, true, true), (std::vector<std::uint32_t>{5, 6, 3, 7, 1, 2, 4}));
    EXPECT_EQ(Valeurs(m, true),
              (std::vector<String>{u"A", u"B", u"a", u"b", u"\u00e9", u"\U00010000", u"\uFFFD"}));
}

TEST(MappingCardinalString, EqualValuesAreOrderedByKey) {
    Mapping m(true);
    // Keys sharing one text are inserted out of order, so a tie broken by insertion order would
    // give 9, 2, 7, 4 instead of 2, 4, 7, 9. Key 5 comes last but has the smallest text, so it
    // must lead.
    for (std::uint32_t cle : {9u, 2u, 7u, 4u}) m.SetValue(cle, u"x");
    m.SetValue(5, u"a");
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{5, 2, 4, 7, 9}));
}

TEST(MappingCardinalString, WithoutTheValueIndexKeysByValueComeInKeyOrder) {
    const Mapping m = CinqUnTrois(false);
    // Asking for value order without the index raises no error: it falls back to key order, where
    // true value order would be 5, 3, 1. The reverse flag still applies.
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{1, 3, 5}));
    EXPECT_EQ(Cles(m, true, true), (std::vector<std::uint32_t>{5, 3, 1}));
}

TEST(MappingCardinalString, KeysAreComparedAsUnsignedNumbers) {
    Mapping m;
    // Compared as signed numbers, 0x80000000 and 0xFFFFFFFF would be negative and come before 0.
    // The keys sit on both sides of the sign bit to expose that.
    for (std::uint32_t cle : {0x80000000u, 1u, 0xFFFFFFFFu, 0u, 0x7FFFFFFFu}) m.SetValue(cle, u"v");
    EXPECT_EQ(Cles(m), (std::vector<std::uint32_t>{0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}));
}

// An iterator is a snapshot: it lists the entries and texts present when it was created, whatever
// is written to the map afterwards.
TEST(MappingCardinalString, AnIteratorKeepsTheEntriesOfItsCreation) {
    for (const bool inverse : {false, true}) {
        Mapping m = CinqUnTrois(inverse);
        // Both iterators must exist before the writes below and be drained after them; otherwise
        // nothing about the snapshot would be tested.
        auto cles = m.Keys();
        auto valeursParValeur = m.Values(true);
        // Replacing, adding before and after, and growing the arrays past
        // their first capacity.
        m.SetValue(3, u"remplacé");
        m.SetValue(0, u"zéro");
        for (std::uint32_t i = 100; i < 130; ++i) m.SetValue(i, u"n");
        // Guards the test itself: a capacity above 10 proves that the arrays grew while the two
        // iterators were alive.
        ASSERT_GT(m.CapaciteAssocs(), 10);
        EXPECT_EQ(Lister(cles), (std::vector<std::uint32_t>{1, 3, 5})) << inverse;
        // With the index the old texts come in value order, without it in key order. In both cases
        // key 3 still reads "trois", not its replacement.
        const std::vector<String> attendu = inverse ? std::vector<String>{u"cinq", u"trois", u"un"}
                                                    : std::vector<String>{u"un", u"trois", u"cinq"};
        EXPECT_EQ(Lister(valeursParValeur), attendu);
        // 3 first entries, plus key 0, plus the 30 keys from 100 to 129; replacing key 3 adds
        // none.
        EXPECT_EQ(m.Count(), 34);
        EXPECT_EQ(m.GetValue(3), u"remplacé");
    }
}

// Key 1 is written again after Clear, so an iterator reading the map's reused storage would show
// "autre" in place of "un".
TEST(MappingCardinalString, AnIteratorKeepsItsEntriesThroughClear) {
    Mapping m = CinqUnTrois(true);
    auto valeurs = m.Values();
    m.Clear();
    m.SetValue(1, u"autre");
    EXPECT_EQ(Lister(valeurs), (std::vector<String>{u"un", u"trois", u"cinq"}));
    EXPECT_EQ(Valeurs(m), (std::vector<String>{u"autre"}));
}

TEST(MappingCardinalString, CopiesAreIndependentValues) {
    Mapping original = CinqUnTrois(true);
    // Both sides are written after the copy, so storage still shared in either direction would
    // show up in the lists below.
    Mapping copie = original;
    copie.SetValue(3, u"copie");
    copie.SetValue(8, u"huit");
    original.SetValue(1, u"original");
    EXPECT_EQ(Cles(original), (std::vector<std::uint32_t>{1, 3, 5}));
    EXPECT_EQ(Valeurs(original), (std::vector<String>{u"original", u"trois", u"cinq"}));
    EXPECT_EQ(Cles(copie), (std::vector<std::uint32_t>{1, 3, 5, 8}));
    EXPECT_EQ(Valeurs(copie), (std::vector<String>{u"un", u"copie", u"cinq", u"huit"}));
    // The copy's texts sort as cinq, copie, huit, un, hence 5, 3, 8, 1. Its value index must
    // follow its own writes and ignore the "original" text set on the other map.
    EXPECT_EQ(Cles(copie, true), (std::vector<std::uint32_t>{5, 3, 8, 1}));

    // A cleared copy leaves the other one whole; a moved one too.
    Mapping videe = original;
    videe.Clear();
    // The source is not read after the move; only the destination's contents are checked.
    Mapping deplacee = std::move(original);
    EXPECT_EQ(videe.Count(), 0);
    EXPECT_EQ(Cles(deplacee), (std::vector<std::uint32_t>{1, 3, 5}));
    EXPECT_EQ(deplacee.GetValue(1), u"original");
}

// Clear drops the entries but not the capacity, so refilling up to the former size needs no
// growth.
TEST(MappingCardinalString, ClearKeepsTheArraysForReuse) {
    Mapping m(true);
    for (std::uint32_t i = 0; i < 25; ++i) m.SetValue(i, u"v");
    const std::int32_t capacite = m.CapaciteAssocs();
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.NbAssocs(), 0);
    EXPECT_EQ(m.CapaciteAssocs(), capacite);
    EXPECT_TRUE(Cles(m).empty());
    // Key 3 existed before Clear; a lookup that still searched the old entries would find "v".
    EXPECT_EQ(m.GetValue(3), u"");
    m.SetValue(7, u"b");
    m.SetValue(2, u"a");
    EXPECT_EQ(Cles(m), (std::vector<std::uint32_t>{2, 7}));
    // Key 2 holds "a" and key 7 holds "b", so both orders agree although 7 was inserted first. The
    // value index has to work again after Clear.
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{2, 7}));
    EXPECT_EQ(m.CapaciteAssocs(), capacite);
}

TEST(MappingCardinalString, SlotsGrowByTenAtATime) {
    Mapping m;
    EXPECT_EQ(m.CapaciteAssocs(), 0);
    for (std::uint32_t i = 0; i < 10; ++i) m.SetValue(i, u"v");
    EXPECT_EQ(m.CapaciteAssocs(), 10);
    // The first ten entries fit the first block; the eleventh forces the next one, from 10 to 20.
    m.SetValue(10, u"v");
    EXPECT_EQ(m.CapaciteAssocs(), 20);
}

TEST(MappingCardinalString, InitChoosesTheValueIndexAndEmpties) {
    Mapping m = CinqUnTrois(false);
    // Init replaces the choice made at creation and drops the three entries, so the index starts
    // empty and never has to be rebuilt from existing texts.
    m.Init(true);
    EXPECT_TRUE(m.AvecLookupInverse());
    EXPECT_EQ(m.Count(), 0);
    m.SetValue(1, u"b");
    m.SetValue(2, u"a");
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{2, 1}));
    // The same two entries are set again without the index: the value-order request now gives 1, 2
    // instead of 2, 1.
    m.Init(false);
    m.SetValue(1, u"b");
    m.SetValue(2, u"a");
    EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{1, 2}));
}

TEST(MappingCardinalString, IteratorsDriveRangeForAndRefuseCurrentBeforeTheFirstStep) {
    const Mapping m = CinqUnTrois(true);
    std::vector<std::uint32_t> cles;
    // Range-for consumes the iterator directly, in the direction it was created with.
    for (std::uint32_t cle : m.Keys(false, true)) cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<std::uint32_t>{5, 3, 1}));
    std::vector<String> valeurs;
    for (const String& v : m.Values(true).GetEnumerator()) valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<String>{u"cinq", u"trois", u"un"}));

    for (const bool reverse : {false, true}) {
        auto it = m.Keys(false, reverse);
        // No entry is current until MoveNext has succeeded, in either direction, so reading raises
        // instead of returning a default key.
        EXPECT_THROW(it.Current(), ERangeError) << reverse;
        ASSERT_TRUE(it.MoveNext());
        EXPECT_EQ(it.Current(), reverse ? 5u : 1u);
        // Current reads without moving.
        EXPECT_EQ(it.Current(), reverse ? 5u : 1u);
    }
    const Mapping vide;
    for (const bool reverse : {false, true}) {
        auto it = vide.Keys(false, reverse);
        EXPECT_FALSE(it.MoveNext());
        // A MoveNext that returned false leaves nothing to read, so Current still raises.
        EXPECT_THROW(it.Current(), ERangeError);
        int tours = 0;
        for ([[maybe_unused]] std::uint32_t cle : vide.Keys(true, reverse)) ++tours;
        EXPECT_EQ(tours, 0);
    }
}

// Many changes against a standard map: both orders stay right.
TEST(MappingCardinalString, AgreesWithAStandardMapThroughManyChanges) {
    // std::map serves as the reference for key order and contents; value order is derived from it
    // by sorting.
    for (const bool inverse : {false, true}) {
        Mapping m(inverse);
        std::map<std::uint32_t, String> attendu;
        std::uint32_t x = 12345;
        for (int i = 0; i < 3000; ++i) {
            // Unsigned overflow wraps by definition, and the fixed seed makes each run repeat the
            // same sequence, so a failure can be reproduced.
            x = x * 1103515245u + 12345u;
            // 500 possible keys over 3000 rounds force many replacements, not just insertions.
            const std::uint32_t cle = (x >> 8) % 500;
            // One-character texts from 'A' to 'h', 40 in total. With far more keys than texts,
            // many values are equal and the tie order by key is tested too.
            const String valeur(1, static_cast<char16_t>(u'A' + (x >> 20) % 40));
            m.SetValue(cle, valeur);
            attendu[cle] = valeur;
            // Clearing midway makes the remaining 1499 rounds run on reused arrays, with a copy
            // alive at the moment of the Clear.
            if (i == 1500) {
                // A copy taken before Clear keeps its entries.
                const Mapping avant = m;
                const std::size_t nombre = attendu.size();
                m.Clear();
                attendu.clear();
                EXPECT_EQ(static_cast<std::size_t>(avant.Count()), nombre);
                EXPECT_EQ(Cles(avant).size(), nombre);
            }
        }
        ASSERT_EQ(static_cast<std::size_t>(m.Count()), attendu.size());
        std::vector<std::uint32_t> cles;
        std::vector<std::pair<String, std::uint32_t>> parValeur;
        for (const auto& [cle, valeur] : attendu) {
            cles.push_back(cle);
            parValeur.emplace_back(valeur, cle);
            EXPECT_EQ(m.GetValue(cle), valeur);
        }
        EXPECT_EQ(Cles(m), cles);
        if (inverse) {
            // Pairs compare by text, then by key, which is the order expected from the value
            // index.
            std::sort(parValeur.begin(), parValeur.end());
            std::vector<std::uint32_t> clesParValeur;
            for (const auto& [valeur, cle] : parValeur) clesParValeur.push_back(cle);
            EXPECT_EQ(Cles(m, true), clesParValeur);
            // Going backwards reverses the ties as well: equal texts then come with descending
            // keys.
            std::reverse(clesParValeur.begin(), clesParValeur.end());
            EXPECT_EQ(Cles(m, true, true), clesParValeur);
        }
    }
}

}  // namespace
}  // namespace vx
