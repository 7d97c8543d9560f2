#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/containers/TriFusion.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

struct Element {
    std::int32_t Cle = 0;
    std::int32_t Origine = 0;  // position before the sort
    bool operator==(const Element&) const = default;
};

int ParCle(const Element& a, const Element& b) {
    return a.Cle < b.Cle ? -1 : a.Cle > b.Cle ? 1 : 0;
}

enum class Forme { Hasard, PeuDeCles, Croissant, Decroissant, DentsDeScie, PresqueTrie };

std::vector<Element> Fabriquer(Forme AForme, std::int32_t n, std::mt19937& alea) {
    std::vector<Element> v(n);
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t cle = 0;
        switch (AForme) {
            case Forme::Hasard:
                cle = static_cast<std::int32_t>(alea() % 1000000);
                break;
            case Forme::PeuDeCles:
                cle = static_cast<std::int32_t>(alea() % 4);
                break;
            case Forme::Croissant:
                cle = i / 3;
                break;
            case Forme::Decroissant:
                cle = (n - i) / 3;
                break;  // equal neighbours: not strictly descending
            case Forme::DentsDeScie:
                cle = i % 97;
                break;
            case Forme::PresqueTrie:
                cle = alea() % 50 ? i : static_cast<std::int32_t>(alea() % n);
                break;
        }
        v[i] = {cle, i};
    }
    return v;
}

// The result is std::stable_sort's: sorted, and equal keys in input order.
TEST(TriFusion, StableSurToutesFormesEtTailles) {
    std::mt19937 alea(5);
    for (Forme forme : {Forme::Hasard, Forme::PeuDeCles, Forme::Croissant, Forme::Decroissant,
                        Forme::DentsDeScie, Forme::PresqueTrie})
        for (std::int32_t n : {0, 1, 2, 3, 31, 32, 33, 64, 65, 257, 1000, 20000}) {
            std::vector<Element> v = Fabriquer(forme, n, alea);
            std::vector<Element> attendu = v;
            std::stable_sort(attendu.begin(), attendu.end(),
                             [](const Element& a, const Element& b) { return a.Cle < b.Cle; });
            TMergeSort<Element>::Sort(v, ParCle);
            ASSERT_EQ(v, attendu) << "forme " << static_cast<int>(forme) << " n " << n;
        }
}

TEST(TriFusion, SeulLIntervalleEstTrie) {
    std::mt19937 alea(8);
    std::vector<Element> v = Fabriquer(Forme::PeuDeCles, 500, alea);
    std::vector<Element> attendu = v;
    std::stable_sort(attendu.begin() + 100, attendu.begin() + 400,
                     [](const Element& a, const Element& b) { return a.Cle < b.Cle; });
    TMergeSort<Element>::SortRange(v, 100, 400, ParCle);
    EXPECT_EQ(v, attendu);
}

TEST(TriFusion, DeuxLongsRunsFusionnesAuDelaDuTamponInitial) {
    // Two interleaved ascending runs of 5000: the merge needs far more than 256 elements of buffer.
    std::vector<std::string> v;
    for (int i = 0; i < 5000; ++i) v.push_back("b" + std::to_string(100000 + 2 * i));
    for (int i = 0; i < 5000; ++i) v.push_back("b" + std::to_string(100000 + 2 * i + 1));
    std::vector<std::string> attendu = v;
    std::sort(attendu.begin(), attendu.end());
    TMergeSort<std::string>::Sort(
        v, [](const std::string& a, const std::string& b) { return a.compare(b); });
    EXPECT_EQ(v, attendu);
}

TEST(TriFusion, BornesRefusees) {
    struct Cas {
        std::int32_t lo, hi;
        const char* message;
    };
    std::vector<int> v(10);
    for (Cas cas : {Cas{5, 4, "fromIndex > toIndex"}, Cas{-1, 4, "fromIndex < 0"},
                    Cas{0, 11, "toIndex > arrayLen"}, Cas{12, 11, "fromIndex > toIndex"}}) {
        try {
            TMergeSort<int>::SortRange(v, cas.lo, cas.hi, [](int a, int b) { return a - b; });
            ADD_FAILURE() << cas.lo << ".." << cas.hi << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), U8(cas.message));
        }
    }
    EXPECT_NO_THROW(TMergeSort<int>::SortRange(v, 10, 10, [](int a, int b) { return a - b; }));
}

TEST(TriFusion, ComparaisonIncoherenteDetectee) {
    // A comparison that answers at random is no order at all; the merges
    // notice it (the generators are seeded: the outcome is fixed).
    std::mt19937 alea(1);
    std::vector<int> v(5000);
    for (int& x : v) x = static_cast<int>(alea() % 1000);
    std::mt19937 hasard(7);
    try {
        TMergeSort<int>::Sort(v, [&](int, int) { return static_cast<int>(hasard() % 3) - 1; });
        FAIL() << "no violation seen";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Comparison method violates its general contract!"));
    }
}

}  // namespace
}  // namespace vx
