/*
 * Checks a growable list that shares its storage between copies until one is written to, and that
 * remembers whether its elements are known to be in order. That flag is the thread through many of
 * the tests: appending, inserting, replacing and sorting update it, and a search relies on it to
 * choose between bisecting and scanning. Results are read back as vectors, and refused calls are
 * checked by exception type, sometimes with the message. Comparers are shared by all lists of one
 * element type, so a test that changes one uses its own type or restores the setting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/containers/ComparaisonChaines.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

template <class T>
std::vector<T> Contenu(const TypeListe<T>& L) {
    return L.Items();
}

using tests::MessageDe;

TEST(TypeListe, CapacityGrowsByHalfFromEight) {
    TypeListe<int> l;
    std::vector<int> capacites;
    // Entry i - 1 of capacites holds the capacity after the i-th append. Nineteen appends pass
    // through each growth step up to 27: 8, then 8 + 4, 12 + 6 and 18 + 9.
    for (int i = 1; i <= 19; ++i) {
        l.Append(i);
        capacites.push_back(l.Capacite());
    }
    // 8 until the 9th append, 12 until the 13th, 18 until the 19th.
    EXPECT_EQ(capacites[7], 8);
    EXPECT_EQ(capacites[8], 12);
    EXPECT_EQ(capacites[11], 12);
    EXPECT_EQ(capacites[12], 18);
    EXPECT_EQ(capacites[18], 27);
    EXPECT_EQ(capacites[0], 8);
}

TEST(TypeListe, NextCapacityRule) {
    // Below 8 the answer is 8; from there it is n + n / 2 in integer division. 27 gives 27 + 13 =
    // 40, and 7 gives 8, not 10.
    const std::pair<int, int> cas[] = {{0, 8},   {1, 8},   {7, 8},   {8, 12}, {12, 18},
                                       {18, 27}, {27, 40}, {40, 60}, {60, 90}};
    for (auto [n, attendu] : cas) EXPECT_EQ(CapaciteSuivante(n), attendu) << n;
}

TEST(TypeListe, AppendTracksOrder) {
    TypeListe<int> l;
    for (int x : {1, 2, 2, 3}) l.Append(x);
    EXPECT_FALSE(l.Unsorted());  // equal neighbours keep the order
    // The last element is 3, so a 1 after it breaks the order. The flag then stays set until
    // something such as a sort establishes the order again.
    l.Append(1);
    EXPECT_TRUE(l.Unsorted());
    l.SortInPlace();
    EXPECT_FALSE(l.Unsorted());
    EXPECT_EQ(Contenu(l), (std::vector<int>{1, 1, 2, 2, 3}));
}

// The flag refers to the list's own comparer. A sort by any other rule must leave it set, however
// tidy the result looks, or later searches would bisect an array that runs the wrong way.
TEST(TypeListe, SortInPlaceWithAnotherRuleLeavesTheListUnordered) {
    TypeListe<int> l{4, 1, 3, 2};
    l.SortInPlace([](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(Contenu(l), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(l.Unsorted());
    // Known unordered: a search must scan, not bisect.
    l.Append({0, -1, -2, -3, -4});
    // The list is now 4 down to -4. A bisection expecting ascending values would meet 0 in the
    // middle, go left for -4 and miss it; only a scan finds it at 8.
    EXPECT_EQ(l.IndexOf(-4), 8);
    EXPECT_EQ(l.IndexOf(4), 0);
}

TEST(TypeListe, SortInPlaceSortsLargeInputsLikeStdSort) {
    std::vector<int> v;
    unsigned x = 12345;
    // 5000 draws among 500 values give long runs of equal elements, an input that some
    // partitioning schemes handle badly. The seed is fixed, so each run sorts the same data.
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(static_cast<int>((x >> 8) % 500));  // many duplicates
    }
    TypeListe<int> l(v);
    l.SortInPlace();
    // Equal integers cannot be told apart, so it does not matter whether either sort is stable.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(Contenu(l), v);
    EXPECT_FALSE(l.Unsorted());
}

// An absent value gives -(Count + 1): -6 for five elements, -21 for twenty. It is negative even
// for an empty list, but it says nothing of where the value would belong.
TEST(TypeListe, IndexOfReportsAbsenceWithMinusCountPlusOne) {
    TypeListe<int> cinq{5, 1, 4, 2, 3};
    EXPECT_EQ(cinq.IndexOf(9), -6);
    TypeListe<int> vingt;
    for (int i = 0; i < 20; ++i) vingt.Append(i * 2);
    // The even numbers 0 to 38 were appended in ascending order. This must hold for the searches
    // below to exercise the bisection and not the scan.
    ASSERT_FALSE(vingt.Unsorted());
    EXPECT_EQ(vingt.IndexOf(7), -21);   // between two elements
    EXPECT_EQ(vingt.IndexOf(99), -21);  // past the end
    EXPECT_EQ(vingt.IndexOf(-1), -21);  // before the start
    EXPECT_EQ(vingt.IndexOf(26), 13);
    EXPECT_FALSE(vingt.Contains(7));
    EXPECT_TRUE(vingt.Contains(38));
}

// When elements are equal, a bisection may land anywhere among them. It has to go on to the left
// for IndexOf and to the right for LastIndexOf: the 5s below occupy positions 3 to 8.
TEST(TypeListe, IndexOfBisectionFindsTheFirstOfEqualElements) {
    TypeListe<int> egaux;
    for (int i = 0; i < 10; ++i) egaux.Append(7);
    EXPECT_EQ(egaux.IndexOf(7), 0);
    TypeListe<int> l{1, 2, 3, 5, 5, 5, 5, 5, 5, 8, 9, 10};
    ASSERT_FALSE(l.Unsorted());
    EXPECT_EQ(l.IndexOf(5), 3);
    EXPECT_EQ(l.LastIndexOf(5), 8);
    // Both searches report absence the same way: twelve elements, hence -13.
    EXPECT_EQ(l.LastIndexOf(4), -13);
}

TEST(TypeListe, GetValueAcceptsMinusCountToCountMinusOne) {
    const TypeListe<int> l{10, 20, 30};
    const std::pair<int, int> valides[] = {{0, 10}, {2, 30}, {-1, 30}, {-3, 10}};
    for (auto [n, attendu] : valides) EXPECT_EQ(l.GetValue(n), attendu) << n;
    // A negative position has Count added once, not repeatedly: -6 becomes -3, which is still out
    // of range, although a second addition would have given 0.
    for (int n : {3, -4, -6, -7, 100}) {
        EXPECT_EQ(MessageDe<ERangeError>([&] { (void)l.GetValue(n); }),
                  "Erreur de vérification d'étendue")
            << n;
    }
    // With no elements the valid range is empty, so -1 is refused just as 0 is.
    const TypeListe<int> vide;
    EXPECT_THROW((void)vide[0], ERangeError);
    EXPECT_THROW((void)vide[-1], ERangeError);
}

// Replacing a value needs a look only at its immediate neighbours to know whether an ordered list
// remains so. Equality with a neighbour is allowed, and at either end there is just one neighbour
// to compare with.
TEST(TypeListe, SetValueKeepsOrWithdrawsTheOrder) {
    struct Cas {
        int Position;
        int Valeur;
        bool Desordre;
    };
    const Cas cas[] = {
        {1, 25, false},  // between its neighbours
        {1, 20, false},  // equal to the left neighbour
        {1, 5, true},    // below the left neighbour
        {1, 35, true},   // above the right neighbour
        {-1, 40, false}, {-1, 15, true}, {0, -5, false}, {0, 25, true},
    };
    for (const Cas& c : cas) {
        // A new ordered list for each case, because a flag set by one case would carry over to the
        // next.
        TypeListe<int> l{10, 20, 30};
        l.SetValue(c.Position, c.Valeur);
        EXPECT_EQ(l[c.Position], c.Valeur);
        EXPECT_EQ(l.Unsorted(), c.Desordre) << c.Position << " " << c.Valeur;
    }
    TypeListe<int> l{10, 20, 30};
    EXPECT_THROW(l.SetValue(-4, 1), ERangeError);
    EXPECT_THROW(l.SetValue(3, 1), ERangeError);
    // The position is checked before anything is written, so a refused call leaves the contents as
    // they were.
    EXPECT_EQ(Contenu(l), (std::vector<int>{10, 20, 30}));
}

TEST(TypeListe, CopiesShareStorageUntilOneWrites) {
    TypeListe<int> a{1, 2, 3};
    TypeListe<int> b = a;
    EXPECT_TRUE(b.PartageStockage(a));
    b.Append(4);
    EXPECT_FALSE(b.PartageStockage(a));
    EXPECT_EQ(Contenu(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Contenu(b), (std::vector<int>{1, 2, 3, 4}));

    // Every kind of write detaches first.
    using Ecriture = void (*)(TypeListe<int>&);
    // SortInPlace gets a reversed rule here because sorting {1, 2, 3} in its natural order would
    // change nothing and could not reveal a write to shared storage.
    const Ecriture ecritures[] = {
        [](TypeListe<int>& l) { l.SetValue(0, 9); },
        [](TypeListe<int>& l) { l.Insert(0, 9); },
        [](TypeListe<int>& l) { (void)l.Delete(0); },
        [](TypeListe<int>& l) { l.MovePos(0, 2); },
        [](TypeListe<int>& l) { l.SetCount(1); },
        [](TypeListe<int>& l) { l.SortInPlace([](const int& x, const int& y) { return y - x; }); },
        [](TypeListe<int>& l) { (void)l.RemoveOnce(2); },
        [](TypeListe<int>& l) { l.Clear(); },
    };
    for (Ecriture ecrire : ecritures) {
        TypeListe<int> source{1, 2, 3};
        TypeListe<int> copie = source;
        ecrire(copie);
        EXPECT_EQ(Contenu(source), (std::vector<int>{1, 2, 3}));
    }
}

// Texts own memory, so detaching has to copy each element properly. A bytewise copy would leave
// both lists pointing at the same characters.
TEST(TypeListe, CopiesOfTextsStayIndependent) {
    TypeListe<String> a{u"un", u"deux"};
    TypeListe<String> b = a;
    b.SetValue(0, u"premier élément assez long pour être alloué");
    b.Append(u"trois");
    EXPECT_EQ(a.Items(), (std::vector<String>{u"un", u"deux"}));
    EXPECT_EQ(b.Items(), (std::vector<String>{u"premier élément assez long pour être alloué",
                                              u"deux", u"trois"}));
}

// The list gives up its spare slots, from 8 down to 3, so that the array handed out has exactly
// the length of the contents.
TEST(TypeListe, ItemsByRefTrimsAndSharesTheStorage) {
    TypeListe<int> l{1, 2, 3};
    ASSERT_EQ(l.Capacite(), 8);
    TTableauPartage<int> t = l._ItemsByRef();
    EXPECT_EQ(l.Capacite(), 3);
    EXPECT_EQ(t.Length(), 3);
    EXPECT_EQ(t.data(), &l[0]);  // the storage itself, not a copy
    // Storage is now shared with t, so this append has to move the list to a block of its own; t
    // goes on showing 1, 2, 3.
    l.Append(4);
    l.SetValue(0, 100);
    EXPECT_EQ(std::vector<int>(t.begin(), t.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Contenu(l), (std::vector<int>{100, 2, 3, 4}));
}

TEST(TypeListe, ItemsIsAnIndependentCopy) {
    TypeListe<int> l{1, 2};
    std::vector<int> v = l.Items();
    l.SetValue(0, 5);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
}

TEST(TypeListe, IteratorWalksASnapshot) {
    TypeListe<int> l{1, 2, 3};
    // The enumerator is taken before the two writes. It holds on to the old storage, which the
    // list leaves behind when it detaches.
    TIterateurFwd<int> it = l.GetEnumerator();
    l.Append(4);
    l.SetValue(0, 100);
    std::vector<int> vus;
    while (it.MoveNext()) vus.push_back(it.Current());
    EXPECT_EQ(vus, (std::vector<int>{1, 2, 3}));

    // Range-for: appending inside the loop neither extends nor disturbs it.
    vus.clear();
    // Four elements are visited and each is appended once, giving 8 in all. A walk that followed
    // the live list would never reach its end.
    for (int x : l) {
        vus.push_back(x);
        l.Append(x);
    }
    EXPECT_EQ(vus, (std::vector<int>{100, 2, 3, 4}));
    EXPECT_EQ(l.Count(), 8);

    std::vector<int> envers;
    // The list is a temporary, so the reversed view must not depend on it still existing during
    // the loop.
    for (int x : TypeListe<int>{1, 2, 3}.Rev()) envers.push_back(x);
    EXPECT_EQ(envers, (std::vector<int>{3, 2, 1}));
}

TEST(TypeListe, MovePos) {
    TypeListe<char16_t> l{u'a', u'b', u'c'};
    // Moving an element onto itself changes nothing, so the order flag must survive.
    l.MovePos(1, 1);
    EXPECT_FALSE(l.Unsorted());
    EXPECT_EQ(Contenu(l), (std::vector<char16_t>{u'a', u'b', u'c'}));
    // The destination is the index the element has afterwards: "a" taken from 0 and sent to 2 ends
    // up last.
    l.MovePos(0, 2);
    EXPECT_EQ(Contenu(l), (std::vector<char16_t>{u'b', u'c', u'a'}));
    EXPECT_TRUE(l.Unsorted());
    l.MovePos(-1, 0);
    EXPECT_EQ(Contenu(l), (std::vector<char16_t>{u'a', u'b', u'c'}));
    // 3 is Count, one past the last possible destination. Insert accepts that value, MovePos does
    // not.
    EXPECT_THROW(l.MovePos(0, 3), ERangeError);
    EXPECT_THROW(l.MovePos(-4, 0), ERangeError);
}

// A whole vector is taken over without looking at its values, so the list counts as unordered even
// for 1, 2, 3, and its capacity is exactly the length given.
TEST(TypeListe, AssignFromAnArrayTakesItUnordered) {
    TypeListe<int> l;
    l.Assign(std::vector<int>{1, 2, 3});
    EXPECT_TRUE(l.Unsorted());
    EXPECT_EQ(Contenu(l), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l.Capacite(), 3);
    l.Assign({1, 2, 3});  // value by value: the order is observed
    EXPECT_FALSE(l.Unsorted());
    l.Assign({3, 2});
    EXPECT_TRUE(l.Unsorted());
}

// Positions run from -Count to Count, where Count means after the last element. A negative one
// still inserts before the element it names: -1 puts 15 before the 30, not at the end.
TEST(TypeListe, InsertPlacesBeforeThePosition) {
    struct Cas {
        int Position;
        std::vector<int> Attendu;
        bool Desordre;
    };
    const Cas cas[] = {
        {0, {15, 10, 20, 30}, true},  {1, {10, 15, 20, 30}, false}, {3, {10, 20, 30, 15}, true},
        {-1, {10, 20, 15, 30}, true}, {-3, {15, 10, 20, 30}, true},
    };
    for (const Cas& c : cas) {
        TypeListe<int> l{10, 20, 30};
        l.Insert(c.Position, 15);
        EXPECT_EQ(Contenu(l), c.Attendu) << c.Position;
        EXPECT_EQ(l.Unsorted(), c.Desordre) << c.Position;
    }
    TypeListe<int> l{10, 20, 30};
    EXPECT_THROW(l.Insert(4, 1), ERangeError);
    EXPECT_THROW(l.Insert(-4, 1), ERangeError);
    EXPECT_EQ(Contenu(l), (std::vector<int>{10, 20, 30}));

    // The order flag survives a group insertion if the group is itself in order and fits between
    // its neighbours, as 11, 12, 13 do between 10 and 20.
    l.Insert(1, {11, 12, 13});
    EXPECT_EQ(Contenu(l), (std::vector<int>{10, 11, 12, 13, 20, 30}));
    EXPECT_FALSE(l.Unsorted());
    // 50 would now stand before 10, so the order is lost.
    l.Insert(0, {40, 50});
    EXPECT_TRUE(l.Unsorted());
}

TEST(TypeListe, InsertGrowsWhenFull) {
    TypeListe<String> l;
    // Each element repeats its own letter, which makes it possible to see below exactly which one
    // landed where.
    for (int i = 0; i < 8; ++i) l.Append(String(20, static_cast<char16_t>(u'a' + i)));
    ASSERT_EQ(l.Capacite(), 8);
    // All 8 slots are taken, so growth and the opening of a gap happen in one call. Elements
    // before position 4 keep their index and the later ones move up by one: "h" goes from 7 to 8.
    l.Insert(4, u"milieu");
    EXPECT_EQ(l.Capacite(), 12);
    EXPECT_EQ(l.Count(), 9);
    EXPECT_EQ(l[3], String(20, u'd'));
    EXPECT_EQ(l[4], u"milieu");
    EXPECT_EQ(l[8], String(20, u'h'));
}

// Taking an element out of an ordered list cannot disorder the rest, so the flag is left alone.
TEST(TypeListe, DeleteReturnsTheElementAndKeepsTheOrderFlag) {
    TypeListe<int> l{5, 6, 7, 8};
    EXPECT_EQ(l.Delete(1), 6);
    EXPECT_EQ(l.Delete(-1), 8);
    EXPECT_EQ(Contenu(l), (std::vector<int>{5, 7}));
    EXPECT_FALSE(l.Unsorted());
    // Two elements remain, so 2 and -3 lie just outside the valid range of -2 to 1.
    EXPECT_THROW((void)l.Delete(2), ERangeError);
    EXPECT_THROW((void)l.Delete(-3), ERangeError);

    TypeListe<int> d{3, 1, 2};
    (void)d.Delete(1);
    EXPECT_TRUE(d.Unsorted());  // (3, 2): still not ordered, and never re-examined
}

// The range stops before ApresFin. Negative bounds count from the end, and an end of 0 stands for
// Count: with six elements (-2, 0) becomes 4 to 6, and (0, -1) becomes 0 to 5, which leaves only
// the last. Equal bounds remove nothing.
TEST(TypeListe, DeleteRangeCountsAnEndOfZeroAsTheEnd) {
    struct Cas {
        int Debut, ApresFin;
        std::vector<int> Attendu;
    };
    const Cas cas[] = {
        {1, 3, {0, 3, 4, 5}},       {2, 0, {0, 1}}, {-2, 0, {0, 1, 2, 3}}, {0, -1, {5}},
        {3, 3, {0, 1, 2, 3, 4, 5}},
    };
    for (const Cas& c : cas) {
        TypeListe<int> l{0, 1, 2, 3, 4, 5};
        l.Delete(c.Debut, c.ApresFin);
        EXPECT_EQ(Contenu(l), c.Attendu) << c.Debut << ".." << c.ApresFin;
    }
    TypeListe<int> l{0, 1, 2};
    // Bounds in the wrong order are an error, not an empty range, and so is an end beyond Count.
    EXPECT_THROW(l.Delete(2, 1), ERangeError);
    EXPECT_THROW(l.Delete(0, 4), ERangeError);
    // Still 2, the last element: neither of the refused calls removed anything.
    EXPECT_EQ(l.Pop(), 2);
    EXPECT_EQ(l.Count(), 2);
}

// The reference counts show whether vacated slots let go of their contents. A list that only
// lowered its count would keep the pointers in its spare capacity, and the objects would live on
// unnoticed.
TEST(TypeListe, RemovedElementsAreReleased) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    TypeListe<std::shared_ptr<int>> l;
    l.Append(a);
    l.Append(b);
    l.Append(a);
    // The local variable and two slots of the list.
    EXPECT_EQ(a.use_count(), 3);
    (void)l.Delete(0);
    EXPECT_EQ(a.use_count(), 2);
    // Cuts off the trailing copy of a. b, now at position 0, stays until Clear.
    l.SetCount(1);
    EXPECT_EQ(a.use_count(), 1);
    l.Clear();
    EXPECT_EQ(b.use_count(), 1);
}

TEST(TypeListe, RemoveOnceRemoveAllRemoveEvery) {
    TypeListe<int> l{1, 2, 3, 2, 1};
    // The result is the index at which the element was found, here the first 2.
    EXPECT_EQ(l.RemoveOnce(2), 1);
    EXPECT_EQ(Contenu(l), (std::vector<int>{1, 3, 2, 1}));
    // With true the search starts from the end, so the 1 at position 3 goes and the one at 0
    // stays.
    EXPECT_EQ(l.RemoveOnce(1, true), 3);
    EXPECT_EQ(Contenu(l), (std::vector<int>{1, 3, 2}));
    // Absence is reported as by IndexOf: -(3 + 1).
    EXPECT_EQ(l.RemoveOnce(9), -4);

    TypeListe<int> m{3, 1, 3, 3, 2};
    // Here the result is the number of elements removed, not a position, so 0 means that none
    // matched.
    EXPECT_EQ(m.RemoveAll(3), 3);
    EXPECT_EQ(Contenu(m), (std::vector<int>{1, 2}));
    EXPECT_FALSE(m.Unsorted());  // rebuilt by appending: the order is seen again
    EXPECT_EQ(m.RemoveAll(7), 0);

    TypeListe<int> n{1, 2, 1, 2, 1};
    // Each listed value is removed once, from the end: the last 1 leaves {1, 2, 1, 2}, then the
    // last 2 leaves {1, 2, 1}. The absent 9 is passed over.
    n.RemoveEvery({1, 2, 9}, true);
    EXPECT_EQ(Contenu(n), (std::vector<int>{1, 2, 1}));
}

TEST(TypeListe, SizeOperationsRefuseNegativeArguments) {
    TypeListe<int> l{1, 2};
    EXPECT_EQ(MessageDe<EArgumentException>([&] { l.Grow(-1); }), "Argument non valide");
    EXPECT_EQ(MessageDe<EArgumentException>([&] { l.SetCount(-1); }), "Argument non valide");
    l.Grow(20);
    EXPECT_EQ(l.Capacite(), 20);
    // Grow sets a minimum: asking for less than the present capacity does nothing. Giving space
    // back is left to Shrink, which goes down to the count.
    l.Grow(10);
    EXPECT_EQ(l.Capacite(), 20);
    l.Shrink();
    EXPECT_EQ(l.Capacite(), 2);
    EXPECT_EQ(Contenu(l), (std::vector<int>{1, 2}));
}

TEST(TypeListe, SetCountFillsWithEmptyValues) {
    TypeListe<String> l{u"a"};
    l.SetCount(3);
    EXPECT_EQ(l.Items(), (std::vector<String>{u"a", u"", u""}));
    // The empty texts added come after "a" but sort before it, so the list is no longer in order.
    EXPECT_TRUE(l.Unsorted());
    l.SetCount(1);
    EXPECT_EQ(l.Items(), (std::vector<String>{u"a"}));
    // A single element cannot be out of order, so cutting down to one clears the flag.
    EXPECT_FALSE(l.Unsorted());
    l.SetCount(12);
    EXPECT_EQ(l.Capacite(), 12);
}

TEST(TypeListe, EqualityGoesThroughTheComparer) {
    const TypeListe<int> a{1, 2, 3};
    EXPECT_TRUE(a.IsEqual({1, 2, 3}));
    EXPECT_FALSE(a.IsEqual({1, 2}));
    EXPECT_FALSE(a.IsEqual({1, 2, 4}));
    EXPECT_TRUE(a == TypeListe<int>({1, 2, 3}));
    // Unlike for sets, the order of the elements counts here: the same values reversed make a
    // different list.
    EXPECT_TRUE(a != TypeListe<int>({3, 2, 1}));
    // The sum is a new list; a is const and stays as it was.
    EXPECT_EQ(Contenu(a + TypeListe<int>{4}), (std::vector<int>{1, 2, 3, 4}));
}

TEST(TypeListe, AppendingItsOwnElementsWhileGrowing) {
    TypeListe<String> l;
    for (int i = 0; i < 8; ++i) l.Append(String(30, static_cast<char16_t>(u'a' + i)));
    // The list must be exactly full, or the next append would not reallocate and the case would
    // not be tested.
    ASSERT_EQ(l.Capacite(), l.Count());
    l.Append(l[0]);  // the storage moves while the value is taken
    EXPECT_EQ(l[8], String(30, u'a'));

    TypeListe<int> m{1, 2, 3, 4, 5, 6, 7, 8};
    // The list is both source and destination. The number of elements to copy has to be settled
    // beforehand, since the count rises during the append: 8 become 16.
    m.Append(m);
    EXPECT_EQ(Contenu(m), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The span points into the list's own storage, at the elements 5, 6, 7. They have to be read
    // before that storage is released or overwritten.
    m.Assign(std::span<const int>(&m[4], 3));
    EXPECT_EQ(Contenu(m), (std::vector<int>{5, 6, 7}));
}

// A list that was moved from is not an empty one: reading and appending both raise until Clear
// makes it usable again.
TEST(TypeListe, AListMovedFromIsUninitialised) {
    TypeListe<int> a{1, 2};
    TypeListe<int> b = std::move(a);
    EXPECT_EQ(Contenu(b), (std::vector<int>{1, 2}));
    // Used after the move on purpose: that use must raise.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    EXPECT_EQ(MessageDe<EListError>([&] { a.Append(3); }), "Initialisation manquante");
    EXPECT_THROW((void)a.IndexOf(1), EListError);
    EXPECT_THROW((void)a.GetValue(0), EListError);
    a.Clear();
    a.Append(3);
    EXPECT_EQ(Contenu(a), (std::vector<int>{3}));
}

// An element type of its own, so that replacing its comparer touches no
// other test.
enum class Priorite { Basse, Moyenne, Haute };

TEST(TypeListe, TheComparerIsReassignedOnceOnly) {
    // Sorted before the replacement to show that the default rule follows the values of the
    // enumerators, Basse first.
    TypeListe<Priorite> l{Priorite::Basse, Priorite::Haute, Priorite::Moyenne};
    l.SortInPlace();
    EXPECT_EQ(l[0], Priorite::Basse);

    TypeListe<Priorite>::ReassignComparator([](const Priorite& a, const Priorite& b) {
        return static_cast<int>(b) - static_cast<int>(a);
    });
    TypeListe<Priorite> m{Priorite::Basse, Priorite::Haute, Priorite::Moyenne};
    m.SortInPlace();
    EXPECT_EQ(m.Items(),
              (std::vector<Priorite>{Priorite::Haute, Priorite::Moyenne, Priorite::Basse}));
    // The flag follows the comparer in place, so a descending result counts as ordered here,
    // unlike a sort given its own rule for one call.
    EXPECT_FALSE(m.Unsorted());

    EXPECT_EQ(
        MessageDe<ENotSupportedException>([] {
            TypeListe<Priorite>::ReassignComparator(TComparerObjetsParRefs<Priorite>::Default());
        }),
        "Réaffectation double non autorisée");
    // The comparer of texts was already replaced at start-up by the
    // locale-aware comparison.
    EXPECT_THROW(TypeListe<String>::ReassignComparator(TComparerObjetsParRefs<String>::Default()),
                 ENotSupportedException);
}

// Compares ignoring ASCII case, as a stand-in for a collation.
int ComparerSansCasse(StringView a, StringView b) {
    // Folds only ASCII A to Z, whose lower-case letters lie 32 higher.
    auto bas = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    // The first differing character decides, with -5 or 5. Callers may therefore rely only on the
    // sign, not on -1 or 1.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (bas(a[i]) != bas(b[i])) return bas(a[i]) < bas(b[i]) ? -5 : 5;
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Installs a comparison of texts for the lifetime of the object. The one in force is read while
// the base is being constructed and handed over as the value to go back to.
struct ComparaisonInstallee : tests::TReglageTemporaire<TFonctionComparaisonChaines> {
    explicit ComparaisonInstallee(TFonctionComparaisonChaines f)
        : TReglageTemporaire(&DefinirComparaisonChainesConteneurs, ComparaisonChainesConteneurs(),
                             f) {}
};

TEST(TypeListe, TextsFollowTheInstalledComparison) {
    TypeListe<String> locale{u"f", u"b", u"B", u"a", u"\u00E9"};
    locale.SortInPlace();
    EXPECT_EQ(locale.Items(), (std::vector<String>{u"a", u"b", u"B", u"\u00E9", u"f"}));
    {
        // The object needs a name: an unnamed temporary would end at the semicolon, before the
        // list is sorted. The enclosing braces end its life ahead of the last check.
        const ComparaisonInstallee installee(&ComparerSansCasse);
        TypeListe<String> l{u"b", u"C", u"a"};
        l.SortInPlace();
        EXPECT_EQ(l.Items(), (std::vector<String>{u"a", u"b", u"C"}));
        EXPECT_EQ(l.IndexOf(u"c"), 2);
    }
    // "A" no longer equals "a", so the search fails with -(2 + 1).
    EXPECT_EQ(TypeListe<String>({u"a", u"b"}).IndexOf(u"A"), -3);
}

}  // namespace
}  // namespace vx
