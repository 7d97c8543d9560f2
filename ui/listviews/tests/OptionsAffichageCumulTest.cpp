// How a grouping row of a selection list is shown: the record cleared and
// then filled for a grouping line.

#include <gtest/gtest.h>

#include "ui/listviews/selection/OptionsAffichageCumul.h"

namespace vx {
namespace {

// A record with every field away from its default.
TypeOptionsAffichageCumul Garni() {
    TypeOptionsAffichageCumul o;
    o.FEstSelectionnable = true;
    o.FGenreCumul = dcTitre;
    o.FCustomIndentNegatif = 9;
    o.FAvecCouleurs = false;
    o.FCustomColIndex = 4;
    o.FBoutonsCumul = {bcPlus};
    return o;
}

TEST(OptionsAffichageCumul, InitialiserEfface_SaufCouleursEtColonne) {
    TypeOptionsAffichageCumul o = Garni();
    o.Initialiser();
    EXPECT_FALSE(o.FEstSelectionnable);
    EXPECT_FALSE(o.FEstUnCumul);
    EXPECT_EQ(o.FGenreCumul, dcLigne);
    EXPECT_EQ(o.FCustomIndentNegatif, 0);
    EXPECT_TRUE(o.FBoutonsCumul.empty());
    EXPECT_TRUE(o.FAvecCouleurs);
    EXPECT_EQ(o.FCustomColIndex, -1);
}

TEST(OptionsAffichageCumul, InitCumulLigneDecritUneLigneDeCumul) {
    TypeOptionsAffichageCumul o = Garni();
    o.InitCumulLigne(true, true, 1, 3);
    EXPECT_TRUE(o.FEstUnCumul);
    EXPECT_TRUE(o.FPropagerCoche);
    EXPECT_TRUE(o.FEstCheckCumul);
    EXPECT_TRUE(o.FEstDeploye);
    EXPECT_EQ(o.FGenreCumul, dcLigneCustom);
    EXPECT_EQ(o.FNiveau, 1);
    EXPECT_EQ(o.FNiveauMax, 3);
    EXPECT_FALSE(o.FEstSelectionnable);
    EXPECT_EQ(o.FCustomColIndex, -1);
    EXPECT_TRUE(o.FBoutonsCumul.empty()) << "cleared first";

    o.InitCumulLigne(false, false, 2, 2);
    EXPECT_EQ(o.FGenreCumul, dcLigne);
    EXPECT_FALSE(o.FEstDeploye);
}

}  // namespace
}  // namespace vx
