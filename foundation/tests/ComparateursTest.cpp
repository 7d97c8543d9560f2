#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/containers/Comparateurs.h"
#include "foundation/containers/TriRapide.h"
#include "foundation/core/Guid.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

template <class T>
int Defaut(const T& a, const T& b) {
    return TComparerObjetsParRefs<T>::Default()(a, b);
}

enum class Niveau : std::uint8_t { Bas = 1, Haut = 200 };

TEST(Comparateurs, DefaultOrderByKind) {
    EXPECT_EQ(Defaut(1, 2), -1);
    EXPECT_EQ(Defaut(-5, -5), 0);
    EXPECT_EQ(Defaut(4000000000u, 1u), 1);  // unsigned, not wrapped to negative
    EXPECT_EQ(Defaut(1.5, -2.0), 1);
    EXPECT_EQ(Defaut(Niveau::Haut, Niveau::Bas), 1);
    int t[2];
    EXPECT_EQ(Defaut<int*>(&t[0], &t[1]), -1);  // objects by address
    EXPECT_EQ(Defaut<String>(u"B", u"a"), -1);  // the factory's texts: by code units
    EXPECT_EQ(Defaut<String>(u"ab", u"a"), 1);
    EXPECT_EQ(Defaut(std::vector<unsigned>{1, 2}, std::vector<unsigned>{1, 3}), -1);
    TGUID a{}, b{};
    a.D1 = 0x100;  // bytes 00 01 00 00
    b.D1 = 0x001;  // bytes 01 00 00 00
    EXPECT_EQ(Defaut(a, b), -1);
}

int CompteurAppels = 0;
int ComparaisonBavarde(StringView a, StringView b) {
    ++CompteurAppels;
    return a.size() < b.size() ? -42 : a.size() > b.size() ? 42 : 0;
}

TEST(Comparateurs, InstalledTextComparisonIsMappedToMinusOneZeroOne) {
    std::optional<tests::TReglageTemporaire<TFonctionComparaisonChaines>> comparaison;
    comparaison.emplace(&DefinirComparaisonChainesConteneurs, ComparaisonChainesConteneurs(),
                        &ComparaisonBavarde);
    const String x = u"abc";
    CompteurAppels = 0;
    const int memeInstance = ComparerChainesConteneurs(x, x);
    const int appelsMemeInstance = CompteurAppels;
    const int plusCourt = ComparerChainesConteneurs(u"zz", x);
    const int plusLong = ComparerChainesConteneurs(u"aaaa", x);
    const int egal = ComparerChainesConteneurs(u"xyz", x);
    comparaison.reset();

    EXPECT_EQ(memeInstance, 0);
    EXPECT_EQ(appelsMemeInstance, 0);  // the same instance is not compared
    EXPECT_EQ(plusCourt, -1);
    EXPECT_EQ(plusLong, 1);
    EXPECT_EQ(egal, 0);
    EXPECT_EQ(ComparerChainesConteneurs(u"f", u"\u00E9"), 1);  // the locale's order again
}

TEST(TriRapide, SortsLikeStdSortAcrossSizes) {
    unsigned x = 4242;
    auto comparer = [](const int& a, const int& b) { return (a > b) - (a < b); };
    for (int n : {0, 1, 2, 3, 7, 16, 100, 1001}) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) {
            x = x * 1103515245u + 12345u;
            v.push_back(static_cast<int>((x >> 8) % 50));
        }
        std::vector<int> attendu = v;
        std::sort(attendu.begin(), attendu.end());
        if (n > 0) TriRapide(v.data(), 0, n - 1, comparer);
        EXPECT_EQ(v, attendu) << n;
    }
}

TEST(TriRapide, AnInconsistentComparerStaysInBounds) {
    std::vector<int> v(200);
    for (int i = 0; i < 200; ++i) v[static_cast<std::size_t>(i)] = i % 13;
    auto toujoursMoins = [](const int&, const int&) { return -1; };
    TriRapide(v.data(), 0, 199, toujoursMoins);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v.front(), 0);  // the elements are all still there
    EXPECT_EQ(v.back(), 12);
    EXPECT_EQ(std::count(v.begin(), v.end(), 5), 15);
}

}  // namespace
}  // namespace vx
