#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "foundation/text/Utf.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"

namespace vx {
namespace {

using namespace Comparaisons_TypesCommuns;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Cas {
    const char* Libelle;
    std::function<bool(int&)> Comparer;
    int Attendu;
};

TEST(Comparaisons_TypesCommuns, ResultatEtDifference) {
    const std::uint8_t blocA[] = {1, 0x80};
    const std::uint8_t blocB[] = {1, 0x7F};
    const Cas cas[] = {
        {"entiers extrêmes", [](int& r) { return ComparerEntiers(INT32_MIN, INT32_MAX, r); }, -1},
        {"entiers égaux", [](int& r) { return ComparerEntiers(-5, -5, r); }, 0},
        {"cardinaux sans signe", [](int& r) { return ComparerCardinaux(0xFFFFFFFFu, 1u, r); }, 1},
        {"entiers 64", [](int& r) { return ComparerEntiers64(INT64_MIN, 1, r); }, -1},
        {"octets : différence", [](int& r) { return ComparerOctets(1, 200, r); }, -199},
        {"octets : différence positive", [](int& r) { return ComparerOctets(200, 1, r); }, 199},
        {"octets égaux", [](int& r) { return ComparerOctets(7, 7, r); }, 0},
        {"octets sans signe", [](int& r) { return ComparerOctetsSansSigne(200, 1, r); }, 1},
        {"réels", [](int& r) { return ComparerReels(1.0, 2.0, r); }, -1},
        {"réels : NaN avant", [](int& r) { return ComparerReels(NaN, 1.0, r); }, 1},
        {"réels : NaN après", [](int& r) { return ComparerReels(1.0, NaN, r); }, 1},
        {"réels : zéros", [](int& r) { return ComparerReels(0.0, -0.0, r); }, 0},
        {"dates du même jour", [](int& r) { return ComparerDates(45000.25, 45000.75, r); }, 0},
        {"dates de jours voisins", [](int& r) { return ComparerDates(45000.9, 45001.1, r); }, -1},
        {"dates avant 1899", [](int& r) { return ComparerDates(-1.5, -1.25, r); }, 0},
        {"heures de jours différents", [](int& r) { return ComparerHeures(45000.75, 12.25, r); },
         1},
        {"mêmes heures", [](int& r) { return ComparerHeures(1.5, 2.5, r); }, 0},
        // 0.4 ms rounds to the same millisecond, 0.6 ms to the next.
        {"heures : sous la milliseconde",
         [](int& r) { return ComparerHeures(0.5 + 0.4 / 86400000, 0.5, r); }, 0},
        {"heures : une milliseconde",
         [](int& r) { return ComparerHeures(0.5 + 0.6 / 86400000, 0.5, r); }, 1},
        {"heures : un instant avant minuit",
         [](int& r) { return ComparerHeures(0.9999999999, 3.0, r); }, 0},
        {"heures avant 1899 (06:00)", [](int& r) { return ComparerHeures(-1.25, 0.25, r); }, 0},
        {"notes : ordre brut",
         [](int& r) { return ComparerNotes(Type_Note::NoteSpeciale1, 0.0, r); }, 1},
        {"notes : zéros", [](int& r) { return ComparerNotes(0.0, -0.0, r); }, 0},
        {"textes sans casse", [](int& r) { return ComparerTextes(u"abc", u"ABC", r); }, 0},
        {"textes", [](int& r) { return ComparerTextes(u"a", u"B", r); }, -1},
        {"chaînes avec casse", [](int& r) { return ComparerChaines(u"abc", u"ABC", r); }, -1},
        {"chaînes", [](int& r) { return ComparerChaines(u"b", u"A", r); }, 1},
        {"mémoire sans signe", [&](int& r) { return ComparerMemoire(blocA, blocB, 2, r); }, 1},
        {"mémoire égale", [&](int& r) { return ComparerMemoire(blocA, blocB, 1, r); }, 0},
        {"mémoire vide", [&](int& r) { return ComparerMemoire(nullptr, nullptr, 0, r); }, 0},
    };
    for (const auto& c : cas) {
        int resultat = 12345;
        const bool differents = c.Comparer(resultat);
        EXPECT_EQ(resultat, c.Attendu) << c.Libelle;
        EXPECT_EQ(differents, c.Attendu != 0) << c.Libelle;
    }
}

TEST(Comparaisons_TypesCommuns, ComparerTextesSansAccents) {
    EXPECT_EQ(ComparerTextesSansAccents(U8("Élève"), u"eleve"), 0);
    EXPECT_LT(ComparerTextesSansAccents(u"eleve", U8("Élèves")), 0);
    EXPECT_GT(ComparerTextesSansAccents(u"b", U8("À")), 0);
}

}  // namespace
}  // namespace vx
