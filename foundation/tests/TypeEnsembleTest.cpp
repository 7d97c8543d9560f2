/*
 * Checks a set that keeps its distinct values in a sorted array and shares that array between
 * copies until one of them is written to. Most tests build small integer sets, act on them and
 * read the result back as a vector, to compare with a literal or with what std::set and the
 * standard set algorithms give for the same input. The comparers are shared state that outlives a
 * test, so the tests that change one use an element type of their own or put the former setting
 * back before they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "foundation/containers/ComparaisonChaines.h"
#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using Ensemble = TypeEnsemble<int>;

std::vector<int> Contenu(const Ensemble& E) {
    return E.Items();
}

// Values with duplicates, in no order.
std::vector<int> Melange(int ANombre, int AModulo) {
    std::vector<int> v;
    // The fixed seed makes each call restart the same sequence, so a failure can be reproduced
    // from the two arguments alone.
    unsigned x = 777;
    for (int i = 0; i < ANombre; ++i) {
        // A linear congruential step: unsigned arithmetic wraps modulo 2^32, which is well
        // defined, where a signed int would overflow.
        x = x * 1103515245u + 12345u;
        // The low eight bits are dropped because they repeat with a short period in this kind of
        // generator. AModulo must be above zero; the values then run from 0 to AModulo - 1.
        v.push_back(static_cast<int>((x >> 8) % static_cast<unsigned>(AModulo)));
    }
    return v;
}

// The reference result: std::set does the sorting and the deduplication without any help from the
// class under test.
std::vector<int> DistinctsTries(const std::vector<int>& v) {
    const std::set<int> s(v.begin(), v.end());
    return std::vector<int>(s.begin(), s.end());
}

TEST(TypeEnsemble, AssignKeepsDistinctValuesInOrder) {
    const Ensemble petit{3, 1, 3, 2};
    EXPECT_EQ(Contenu(petit), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(petit.Count(), 3);

    // Above the threshold the array is sorted then deduplicated.
    std::vector<int> grand{3, 1, 3, 2};
    // 4 values plus 57 make 61, one more than the threshold of 60 for int, and cycling through 1,
    // 2, 3 adds no new distinct value.
    for (int i = 0; i < 57; ++i) grand.push_back(i % 3 + 1);
    ASSERT_EQ(grand.size(), 61u);
    ASSERT_GE(static_cast<int>(grand.size()), Ensemble::SeuilInsertion());
    Ensemble e;
    e.Assign(grand);
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 2, 3}));
    // The capacity stays at the size of the input: deduplication leaves 3 elements in 61 slots and
    // does not trim the storage.
    EXPECT_EQ(e.Capacite(), 61);
}

TEST(TypeEnsemble, BothWaysOfAssigningAgree) {
    // Both methods are called directly, whatever the size, so each is tried on either side of the
    // threshold of 60 as well as on empty input.
    for (int n : {0, 1, 2, 59, 60, 61, 500, 3000}) {
        // From n = 3 upward there are fewer possible values than draws, so duplicates are certain:
        // 60 draws among 31 values repeat at least 29 times.
        const std::vector<int> v = Melange(n, n / 2 + 1);
        Ensemble parInsertion;
        parInsertion.AssignByInsertion(v);
        Ensemble parTri;
        parTri.AssignBySortAndDedup(v);
        EXPECT_EQ(Contenu(parInsertion), DistinctsTries(v)) << n;
        EXPECT_EQ(Contenu(parTri), DistinctsTries(v)) << n;
    }
}

// A bulky element holding a text. The defaulted three-way comparison also supplies operator==, and
// it compares Valeurs before Nom.
struct GrandEnregistrement {
    std::array<int, 4> Valeurs;
    String Nom;
    auto operator<=>(const GrandEnregistrement&) const = default;
};

// Pins the size from which Assign changes method. The figures are part of the contract: a new
// element kind that fell into the wrong group would still give right contents, and only this test
// would show the shift.
TEST(TypeEnsemble, InsertionThresholdDependsOnTheElementKind) {
    EXPECT_EQ(TypeEnsemble<int>::SeuilInsertion(), 60);
    EXPECT_EQ(TypeEnsemble<std::uint32_t>::SeuilInsertion(), 60);
    EXPECT_EQ(TypeEnsemble<double>::SeuilInsertion(), 60);
    EXPECT_EQ(TypeEnsemble<TGUID>::SeuilInsertion(), 120);
    EXPECT_EQ(TypeEnsemble<String>::SeuilInsertion(), 3000);
    EXPECT_EQ(TypeEnsemble<RefPtr<IInterface>>::SeuilInsertion(), 3000);
    EXPECT_EQ(TypeEnsemble<GrandEnregistrement>::SeuilInsertion(), 4000);
}

// FindPos answers twice: the result tells whether the value is there, and pos receives its index
// or the index where it would go. In {1, 3, 7}, 5 belongs before the 7, hence 2, and 8 gives 3,
// the count itself.
TEST(TypeEnsemble, FindPosGivesTheIndexOrTheInsertionPoint) {
    const Ensemble e{1, 3, 7};
    struct Cas {
        int Valeur;
        bool Trouve;
        int Position;
    };
    const Cas cas[] = {{5, false, 2}, {7, true, 2},  {1, true, 0},
                       {0, false, 0}, {2, false, 1}, {8, false, 3}};
    for (const Cas& c : cas) {
        // -99 is no possible position, so a call that left pos unwritten would be noticed.
        std::int32_t pos = -99;
        EXPECT_EQ(e.FindPos(c.Valeur, pos), c.Trouve) << c.Valeur;
        EXPECT_EQ(pos, c.Position) << c.Valeur;
        EXPECT_EQ(e.Contains(c.Valeur), c.Trouve) << c.Valeur;
    }
    EXPECT_FALSE(Ensemble().Contains(0));
}

TEST(TypeEnsemble, AddInsertsInOrderAndRefusesDuplicates) {
    Ensemble e;
    for (int x : {5, 1, 9, 3, 7, 3, 9}) e.Add(x);
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_TRUE(e.Add(10));
    EXPECT_FALSE(e.Add(5));
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 3, 5, 7, 9, 10}));

    // A large random sequence ends up as the distinct values in order.
    const std::vector<int> v = Melange(5000, 1000);
    Ensemble grand;
    // 5000 draws among 1000 possible values mean that at least 4000 of these calls meet a value
    // already present.
    for (int x : v) grand.Add(x);
    EXPECT_EQ(Contenu(grand), DistinctsTries(v));
}

// A write that changes nothing must not detach the storage. Add and Remove therefore have to
// search first and copy only once they know that there is something to change; copying first would
// give the same contents but fail the sharing checks.
TEST(TypeEnsemble, AddingAPresentValueLeavesSharedStorageShared) {
    Ensemble a{1, 2, 3};
    Ensemble b = a;
    EXPECT_FALSE(b.Add(2));
    EXPECT_TRUE(b.PartageStockage(a));
    EXPECT_FALSE(b.Remove(4));
    EXPECT_TRUE(b.PartageStockage(a));
    EXPECT_TRUE(b.Add(4));
    EXPECT_FALSE(b.PartageStockage(a));
    EXPECT_EQ(Contenu(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Contenu(b), (std::vector<int>{1, 2, 3, 4}));
}

TEST(TypeEnsemble, CopiesStayIndependentUnderEveryWrite) {
    using Ecriture = void (*)(Ensemble&);
    // One entry for each kind of write. The lambdas capture nothing, which is what lets them
    // convert to plain function pointers.
    const Ecriture ecritures[] = {
        [](Ensemble& e) { e.Add(0); },
        [](Ensemble& e) { e.Remove(2); },
        [](Ensemble& e) { (void)e.Delete(-1); },
        [](Ensemble& e) {
            e.Add(Ensemble{4, 5});
        },
        [](Ensemble& e) { e.Remove(Ensemble{1}); },
        [](Ensemble& e) { e.Clear(); },
        [](Ensemble& e) { e.Assign({9}); },
    };
    for (Ecriture ecrire : ecritures) {
        // Built anew on each pass, so that a write leaking into the source is blamed on the right
        // entry.
        Ensemble source{1, 2, 3};
        Ensemble copie = source;
        ecrire(copie);
        EXPECT_EQ(Contenu(source), (std::vector<int>{1, 2, 3}));
    }
}

// The operators read as difference (-), union (+), intersection (*) and symmetric difference (^).
// For the last, {1, 2, 3} and {2, 3, 4} share 2 and 3, which leaves 1 and 4.
TEST(TypeEnsemble, SetAlgebra) {
    EXPECT_EQ(Contenu(Ensemble{1, 2, 3} - Ensemble{2, 4}), (std::vector<int>{1, 3}));
    EXPECT_EQ(Contenu(Ensemble{1, 3} + Ensemble{2, 3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Contenu(Ensemble{1, 2, 3, 5} * Ensemble{2, 3, 4, 5}), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Contenu(Ensemble{1, 2, 3} ^ Ensemble{2, 3, 4}), (std::vector<int>{1, 4}));
    EXPECT_EQ(Contenu(Ensemble{} + Ensemble{}), std::vector<int>{});
    EXPECT_EQ(Contenu(Ensemble{1, 2} - Ensemble{}), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Ensemble({1, 5, 9}).Intersects(Ensemble{2, 9}));
    EXPECT_FALSE(Ensemble({1, 5, 9}).Intersects(Ensemble{2, 6, 10}));

    // Against the standard algorithms on larger random sets.
    const std::vector<int> va = DistinctsTries(Melange(3000, 4000));
    // The standard set algorithms require sorted ranges, hence the pass through DistinctsTries
    // before either side is used.
    const std::vector<int> vb = DistinctsTries(Melange(2000, 3000));
    const Ensemble a(va);
    const Ensemble b(vb);
    std::vector<int> attendu;
    std::set_difference(va.begin(), va.end(), vb.begin(), vb.end(), std::back_inserter(attendu));
    EXPECT_EQ(Contenu(a - b), attendu);
    // back_inserter appends, so the difference has to be emptied out before the union is written.
    attendu.clear();
    std::set_union(va.begin(), va.end(), vb.begin(), vb.end(), std::back_inserter(attendu));
    EXPECT_EQ(Contenu(a + b), attendu);
}

// With a set as argument, the result is the number of elements really added or removed: of {3, 4,
// 5} only 4 and 5 are new, and of {0, 2, 4, 6} only 2 and 4 were present.
TEST(TypeEnsemble, AddAndRemoveOfSetsCountWhatChanged) {
    Ensemble e{1, 2, 3};
    EXPECT_EQ(e.Add(Ensemble{3, 4, 5}), 2);
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(e.Remove(Ensemble{0, 2, 4, 6}), 2);
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 3, 5}));
    // Source and destination are the same object here; nothing is new, so the count is 0.
    EXPECT_EQ(e.Add(e), 0);
    e.Add({7, 1});
    e.Remove({3});
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 5, 7}));
}

// Valid positions run from -Count to Count - 1, that is -3 to 2 for three elements. The two
// positions just outside are refused rather than wrapped.
TEST(TypeEnsemble, PositionsCountFromTheEnd) {
    Ensemble e{10, 20, 30};
    EXPECT_EQ(e.GetValue(-1), 30);
    EXPECT_EQ(e.GetValue(-3), 10);
    EXPECT_THROW((void)e.GetValue(-4), ERangeError);
    EXPECT_THROW((void)e.GetValue(3), ERangeError);
    EXPECT_EQ(e.Delete(-1), 30);
    EXPECT_EQ(e.Delete(0), 10);
    // Written out instead of EXPECT_THROW because the message is checked too; ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        (void)e.Delete(1);
        ADD_FAILURE();
    } catch (const ERangeError& x) {
        EXPECT_EQ(Utf16VersUtf8(x.Message()), "Erreur de vérification d'étendue");
    }
    EXPECT_EQ(Contenu(e), (std::vector<int>{20}));
}

TEST(TypeEnsemble, EqualityIgnoresTheOrderOfConstruction) {
    EXPECT_TRUE(Ensemble({3, 1, 2}) == Ensemble({2, 3, 1, 1}));
    EXPECT_TRUE(Ensemble({3, 1, 2}) != Ensemble({1, 2}));
    // IsEqual compares an array with the stored order position by position. The array is not
    // sorted first, so {2, 1} differs although it holds the same values.
    EXPECT_TRUE(Ensemble({1, 2}).IsEqual({1, 2}));
    EXPECT_FALSE(Ensemble({1, 2}).IsEqual({2, 1}));
}

TEST(TypeEnsemble, IterationWalksASnapshotInOrder) {
    Ensemble e{3, 1, 2};
    std::vector<int> vus;
    // The walk covers the elements present when the loop started. Were it live, the 11 added on
    // the first pass would itself be visited and the set would keep growing.
    for (int x : e) {
        vus.push_back(x);
        e.Add(x + 10);
    }
    EXPECT_EQ(vus, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Contenu(e), (std::vector<int>{1, 2, 3, 11, 12, 13}));
    std::vector<int> envers;
    // Before C++23 the temporary set is destroyed before the first pass, so what Rev returns has
    // to keep the elements alive by itself.
    for (int x : Ensemble{1, 2, 3}.Rev()) envers.push_back(x);
    EXPECT_EQ(envers, (std::vector<int>{3, 2, 1}));
}

TEST(TypeEnsemble, CapacityAndMovedFromSets) {
    Ensemble e{1, 2};
    EXPECT_THROW(e.Grow(-1), EArgumentException);
    e.Grow(30);
    EXPECT_EQ(e.Capacite(), 30);
    // Handing out the storage trims it first, from 30 slots to the 2 in use. The set and t then
    // share it, so the next Add has to detach for t to keep {1, 2}.
    TTableauPartage<int> t = e._ItemsByRef();
    EXPECT_EQ(e.Capacite(), 2);
    e.Add(0);
    EXPECT_EQ(std::vector<int>(t.begin(), t.end()), (std::vector<int>{1, 2}));

    Ensemble f = std::move(e);
    // Used after the move on purpose: that use must raise.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    EXPECT_THROW(e.Add(1), EListError);
    EXPECT_THROW((void)e.Contains(1), EListError);
    // Clear is the way back from the moved-from state: after it the set accepts values again,
    // while f keeps what it took over.
    e.Clear();
    EXPECT_TRUE(e.Add(1));
    EXPECT_EQ(Contenu(f), (std::vector<int>{0, 1, 2}));
}

TEST(TypeEnsemble, GuidsAreOrderedByTheirBytes) {
    // D1 is stored little-endian: 0x00000100 begins with 00, 0x00000001 with 01.
    TGUID petit{};
    petit.D1 = 0x100;
    TGUID grand{};
    grand.D1 = 0x1;
    TypeEnsemble<TGUID> e{grand, petit};
    // As numbers 0x100 is greater than 0x1, so finding petit first shows that D1 is not compared
    // as an integer.
    EXPECT_TRUE(e.GetValue(0) == petit);
    EXPECT_FALSE(e.Add(petit));
}

enum class Couleur { Rouge, Vert, Bleu };

TEST(TypeEnsemble, TheComparerIsReassignedOnceOnly) {
    // Subtracting in reverse puts the highest enumerator first. This must come before the set is
    // built, since the constructor already sorts with the comparer in place.
    TypeEnsemble<Couleur>::ReassignComparator([](const Couleur& a, const Couleur& b) {
        return static_cast<int>(b) - static_cast<int>(a);
    });
    TypeEnsemble<Couleur> e{Couleur::Vert, Couleur::Rouge, Couleur::Bleu, Couleur::Vert};
    EXPECT_EQ(e.Items(), (std::vector<Couleur>{Couleur::Bleu, Couleur::Vert, Couleur::Rouge}));
    EXPECT_THROW(
        TypeEnsemble<Couleur>::ReassignComparator(TComparerObjetsParRefs<Couleur>::Default()),
        ENotSupportedException);
    // For texts even this first call is refused: their comparer has been replaced before the test
    // runs.
    EXPECT_THROW(
        TypeEnsemble<String>::ReassignComparator(TComparerObjetsParRefs<String>::Default()),
        ENotSupportedException);
}

int ComparerSansCasse(StringView a, StringView b) {
    // Folds only ASCII A to Z, whose lower-case letters lie 32 higher. An accented letter is
    // compared as it stands.
    auto bas = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (bas(a[i]) != bas(b[i])) return bas(a[i]) - bas(b[i]);
    // Reached when one text is a prefix of the other, case aside: the shorter comes first, so "ab"
    // against "ABC" gives 2 - 3 = -1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

TEST(TypeEnsemble, TextsFollowTheInstalledComparison) {
    // Held in an optional so that the former comparison can be put back by reset in the middle of
    // the test, not only at its end.
    std::optional<tests::TReglageTemporaire<TFonctionComparaisonChaines>> comparaison;
    comparaison.emplace(&DefinirComparaisonChainesConteneurs, ComparaisonChainesConteneurs(),
                        &ComparerSansCasse);
    // "a" equals the "A" already met, so the first spelling stays. "B" is then refused because of
    // "b".
    TypeEnsemble<String> e{u"b", u"A", u"a", u"C"};
    const bool ajoute = e.Add(u"B");
    comparaison.reset();
    EXPECT_FALSE(ajoute);
    EXPECT_EQ(e.Items(), (std::vector<String>{u"A", u"b", u"C"}));

    TypeEnsemble<String> locale{u"b", u"A", u"a", u"\u00E9", u"f"};
    EXPECT_EQ(locale.Items(), (std::vector<String>{u"a", u"A", u"b", u"\u00E9", u"f"}));
}

}  // namespace
}  // namespace vx
