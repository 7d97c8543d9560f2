/*
 * Checks the block of row or column sizes, where slot 0 holds the count and the size at zero-based
 * index i sits in slot i + 1. UpdateExtents resizes it, ModifyExtents inserts or removes at an
 * index, TailleEtendue reads with a fallback and MoveExtent reorders. Each test builds its own
 * block, so no order between tests matters.
 */
#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "ui/grid/moteur/Etendues.h"
#include "ui/lists/ExceptionsListe.h"

namespace vx {
namespace {

TEST(Etendues, GrandirGardeLesTaillesEtDonneLeDefautAuxNouvelles) {
    TEtendues bloc;
    UpdateExtents(bloc, 5, 64);
    EXPECT_EQ(bloc, (TEtendues{5, 64, 64, 64, 64, 64}));
    bloc[2] = 100;
    UpdateExtents(bloc, 8, 64);
    EXPECT_EQ(bloc, (TEtendues{8, 64, 100, 64, 64, 64, 64, 64, 64}));
    UpdateExtents(bloc, 2, 64);
    EXPECT_EQ(bloc, (TEtendues{2, 64, 100}));
    UpdateExtents(bloc, 0, 64);
    EXPECT_TRUE(bloc.empty()) << "a count of 0 frees the block";
}

TEST(Etendues, UnBlocVideResteVideSansChangement) {
    TEtendues bloc;
    UpdateExtents(bloc, 0, 64);
    EXPECT_TRUE(bloc.empty());
    ModifyExtents(bloc, 7, 0, 64);  // no amount: not even the index is checked
    EXPECT_TRUE(bloc.empty());
    EXPECT_EQ(NombreEtendues(bloc), 0);
}

TEST(Etendues, LesRefusLaissentLeBlocTelQuel) {
    struct Cas {
        const char* Nom;
        std::int32_t Index;
        std::int32_t Quantite;
        const char16_t* Message;
    };
    // The last two cases bracket the limit: 3 + (kMaxEtendues - 2) is one past the maximum, and 3
    // + 0x7FFFFFFF no longer fits in 32 signed bits, so it must be caught before a wrapped sum
    // could look small.
    const Cas cas[] = {
        {"index au-dela du nombre", 4, 1, u"Index de grille hors limites"},
        {"index negatif", -1, 1, u"Index de grille hors limites"},
        {"trop supprimees", 3, -4, u"Trop de lignes ou colonnes supprimées"},
        {"au-dela de 134217725", 3, kMaxEtendues - 2, u"Grille trop grande pour l'opération"},
        {"un debordement d'entier", 3, 0x7FFFFFFF, u"Grille trop grande pour l'opération"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TEtendues bloc{3, 10, 20, 30};
        tests::AttendreErreur<EInvalidListOperation>(
            [&] { ModifyExtents(bloc, c.Index, c.Quantite, 64); }, c.Message);
        EXPECT_EQ(bloc, (TEtendues{3, 10, 20, 30}));
    }
}

TEST(Etendues, TailleEtendueSuitLeBlocPuisLeDefaut) {
    const TEtendues bloc{3, 10, 20, 30};
    EXPECT_EQ(TailleEtendue(bloc, 0, 3, 64), 10);
    EXPECT_EQ(TailleEtendue(bloc, 2, 3, 64), 30);
    EXPECT_EQ(TailleEtendue(bloc, 3, 3, 64), 64) << "beyond the count";
    // The block still holds 30 at index 2, but a grid count of 2 makes that index invalid, so the
    // default wins.
    EXPECT_EQ(TailleEtendue(bloc, 2, 2, 64), 64) << "beyond the grid's count";
    EXPECT_EQ(TailleEtendue(bloc, -1, 3, 64), 64);
    EXPECT_EQ(TailleEtendue(TEtendues{}, 0, 3, 64), 64) << "no block";
}

// Positions here are slots counted from 1, unlike the zero-based index of TailleEtendue: moving 1
// to 3 turns 10, 20, 30 into 20, 30, 10.
TEST(Etendues, MoveExtentDecaleCellesEntreLesDeuxPositions) {
    TEtendues bloc{4, 10, 20, 30, 40};
    MoveExtent(bloc, 1, 3);
    EXPECT_EQ(bloc, (TEtendues{4, 20, 30, 10, 40}));
    MoveExtent(bloc, 4, 1);
    EXPECT_EQ(bloc, (TEtendues{4, 40, 20, 30, 10}));
    MoveExtent(bloc, 0, 2);
    MoveExtent(bloc, 2, 5);
    EXPECT_EQ(bloc, (TEtendues{4, 40, 20, 30, 10})) << "a position outside changes nothing";
    TEtendues vide;
    MoveExtent(vide, 1, 2);
    EXPECT_TRUE(vide.empty());
}

}  // namespace
}  // namespace vx
