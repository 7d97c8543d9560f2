// Sets whose order is the values' own `<` search and sort with it inlined;
// every other set goes through its comparer. Both must give the same sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"

namespace vx {
namespace {

// The order of int, given as a comparer: sets of it take the general path.
enum class EntierParComparateur : int {};

// Increasing under the comparer set once below.
enum class EntierDecroissant : int {};

// The default order of an enumeration is by value, whatever its operator<.
enum class EntierInverse : int {};
[[maybe_unused]] bool operator<(EntierInverse A, EntierInverse B) {
    return static_cast<int>(A) > static_cast<int>(B);
}

}  // namespace

template <>
struct TComparaisonInitiale<EntierParComparateur> {
    static constexpr bool Reaffectee = false;
    static int Comparer(const EntierParComparateur& A, const EntierParComparateur& B) {
        return TComparaisonParDefaut<int>::Comparer(static_cast<int>(A), static_cast<int>(B));
    }
};

namespace {

template <class E>
using Comparateur = TComparateurClasse<detail::FamilleEnsemble, E>;

static_assert(Comparateur<int>::OrdreNatifInitial);
static_assert(Comparateur<EntierInverse>::OrdreNatifInitial);
static_assert(!Comparateur<EntierParComparateur>::OrdreNatifInitial);

void DecroissantUneFois() {
    static const bool fait = [] {
        TypeEnsemble<EntierDecroissant>::ReassignComparator([](const EntierDecroissant& A,
                                                               const EntierDecroissant& B) {
            return TComparaisonParDefaut<int>::Comparer(static_cast<int>(B), static_cast<int>(A));
        });
        return true;
    }();
    (void)fait;
}

// Values with duplicates, in no order, within [-ABorne, ABorne].
std::vector<int> Melange(int ANombre, int ABorne) {
    std::vector<int> v;
    unsigned x = 4242;
    for (int i = 0; i < ANombre; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(static_cast<int>((x >> 8) % static_cast<unsigned>(2 * ABorne + 1)) - ABorne);
    }
    return v;
}

struct Cas {
    const char* Nom;
    std::vector<int> Valeurs;
    std::vector<int> Sondes;
};

std::vector<Cas> LesCas() {
    std::vector<int> extremes = Melange(300, 1000);
    extremes.insert(extremes.end(), {INT_MIN, INT_MAX, INT_MIN, 0, INT_MAX});
    std::vector<Cas> cas = {
        {"vide", {}, {0, -1, 1}},
        {"un", {5}, {4, 5, 6}},
        {"petit_negatifs_doublons",
         {-3, -1, -3, 0, -100, 7, -1},
         {-101, -100, -50, -3, -2, -1, 0, 7, 8}},
        // From 60 values on, Assign sorts instead of inserting.
        {"au_seuil", Melange(60, 20), Melange(40, 25)},
        {"extremes", extremes, {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX}},
        // Beyond the size from which the search prefetches.
        {"grand", Melange(20000, 6000), Melange(3000, 6100)},
    };
    return cas;
}

// What a set of E does with a case, in ints.
struct Resultats {
    std::vector<int> Assigne;
    std::vector<int> TrieDedoublonne;
    std::vector<std::pair<bool, int>> Positions;
    std::vector<bool> Presents;
    std::vector<int> ApresAjouts;
    std::vector<int> Difference;
    bool operator==(const Resultats&) const = default;
};

template <class E>
std::vector<int> EnEntiers(const TypeEnsemble<E>& AEnsemble) {
    std::vector<int> r;
    for (E x : AEnsemble) r.push_back(static_cast<int>(x));
    return r;
}

template <class E>
Resultats Executer(const Cas& ACas) {
    std::vector<E> valeurs;
    for (int x : ACas.Valeurs) valeurs.push_back(static_cast<E>(x));
    Resultats r;
    TypeEnsemble<E> e;
    e.Assign(valeurs);
    r.Assigne = EnEntiers(e);
    TypeEnsemble<E> parTri;
    parTri.AssignBySortAndDedup(valeurs);
    r.TrieDedoublonne = EnEntiers(parTri);
    TypeEnsemble<E> sondes;
    for (int x : ACas.Sondes) {
        std::int32_t pos = -99;
        const bool trouve = e.FindPos(static_cast<E>(x), pos);
        r.Positions.emplace_back(trouve, pos);
        r.Presents.push_back(e.Contains(static_cast<E>(x)));
        sondes.Add(static_cast<E>(x));
    }
    TypeEnsemble<E> ajouts = e;
    for (int x : ACas.Sondes) ajouts.Add(static_cast<E>(x));
    r.ApresAjouts = EnEntiers(ajouts);
    r.Difference = EnEntiers(e - sondes);
    return r;
}

// The same, computed with the standard containers in the order AMoins.
template <class TMoins>
Resultats Reference(const Cas& ACas, TMoins AMoins) {
    Resultats r;
    const std::set<int, TMoins> s(ACas.Valeurs.begin(), ACas.Valeurs.end(), AMoins);
    r.Assigne.assign(s.begin(), s.end());
    r.TrieDedoublonne = r.Assigne;
    for (int x : ACas.Sondes) {
        const auto it = std::lower_bound(r.Assigne.begin(), r.Assigne.end(), x, AMoins);
        const bool trouve = it != r.Assigne.end() && *it == x;
        r.Positions.emplace_back(trouve, static_cast<int>(it - r.Assigne.begin()));
        r.Presents.push_back(trouve);
    }
    std::set<int, TMoins> ajouts = s;
    ajouts.insert(ACas.Sondes.begin(), ACas.Sondes.end());
    r.ApresAjouts.assign(ajouts.begin(), ajouts.end());
    const std::set<int, TMoins> sondes(ACas.Sondes.begin(), ACas.Sondes.end(), AMoins);
    std::set_difference(s.begin(), s.end(), sondes.begin(), sondes.end(),
                        std::back_inserter(r.Difference), AMoins);
    return r;
}

TEST(TypeEnsembleOrdreNatif, InlinedOrderAndComparerGiveTheSameSets) {
    for (const Cas& c : LesCas()) {
        const Resultats attendu = Reference(c, std::less<int>());
        EXPECT_TRUE(Executer<int>(c) == attendu) << c.Nom;
        EXPECT_TRUE(Executer<EntierParComparateur>(c) == attendu) << c.Nom;
        EXPECT_TRUE(Executer<EntierInverse>(c) == attendu) << c.Nom;
    }
}

TEST(TypeEnsembleOrdreNatif, AReplacedComparerTurnsTheInlinedOrderOff) {
    DecroissantUneFois();
    EXPECT_FALSE(Comparateur<EntierDecroissant>::OrdreNatifEnVigueur());
    EXPECT_TRUE(Comparateur<int>::OrdreNatifEnVigueur());
    for (const Cas& c : LesCas())
        EXPECT_TRUE(Executer<EntierDecroissant>(c) == Reference(c, std::greater<int>())) << c.Nom;
}

TEST(TypeEnsembleOrdreNatif, NegativeZeroIsZero) {
    // Floating-point numbers search inline but sort through the comparer:
    // -0.0 and 0.0 are one element, whichever is kept.
    std::vector<double> v(100, 1.5);
    v[10] = 0.0;
    v[70] = -0.0;
    v[90] = -2.5;
    const TypeEnsemble<double> e(v);
    EXPECT_EQ(e.Items(), (std::vector<double>{-2.5, 0.0, 1.5}));
    std::int32_t pos = -1;
    EXPECT_TRUE(e.FindPos(-0.0, pos));
    EXPECT_EQ(pos, 1);
    EXPECT_TRUE(e.Contains(0.0));
    EXPECT_FALSE(e.FindPos(-1.0, pos));
    EXPECT_EQ(pos, 1);
}

}  // namespace
}  // namespace vx
