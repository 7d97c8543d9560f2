/*
 * Checks how colour values resolve: system colours go through a replaceable table, ordinary ones
 * pass unchanged, and the two sentinels convert to transparent. The table in force is shared
 * state, so a test that installs another has to put the default back before it ends.
 */
#include <gtest/gtest.h>

#include "ui/window/Couleurs.h"

namespace vx {
namespace {

TEST(Couleurs, LesCouleursSystemeSeResolventDansLaTable) {
    EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0xF0F0F0));
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(0, 120, 215));
    EXPECT_EQ(ColorToRGB(cl3DDkShadow), RGB(105, 105, 105));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
    // An index past the table is black; ordinary colours are unchanged.
    EXPECT_EQ(ColorToRGB(TColor(0xFF0000FF)), clBlack);
    EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Couleurs, UnThemeRemplaceLaTableDesCouleursSysteme) {
    TCouleursSysteme sombre = CouleursSystemeParDefaut();
    // The low byte of a system colour is its index in the table.
    sombre[clBtnFace.Valeur() & 0xFF] = RGB(32, 32, 32);
    sombre[clWindowText.Valeur() & 0xFF] = RGB(230, 230, 230);
    DefinirCouleursSysteme(sombre);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(32, 32, 32));
    EXPECT_EQ(ColorToRGB(clWindowText), RGB(230, 230, 230));
    EXPECT_EQ(CouleurVersQRgb(clBtnFace), qRgb(32, 32, 32));
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(0, 120, 215));  // untouched entries stay
    // Going back and forth reuses the tables already made.
    DefinirCouleursSysteme(CouleursSystemeParDefaut());
    EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0xF0F0F0));
    DefinirCouleursSysteme(sombre);
    EXPECT_EQ(CouleursSystemeCourantes(), sombre);
    // Restores the default table, on which the other tests' expected values depend.
    DefinirCouleursSysteme(CouleursSystemeParDefaut());
    EXPECT_EQ(CouleursSystemeCourantes(), CouleursSystemeParDefaut());
}

TEST(Couleurs, LesSentinellesSontDistinctesEtNeDessinentRien) {
    EXPECT_NE(clNone, clDefault);
    EXPECT_EQ(clNone.Valeur(), 0x1FFFFFFFu);
    EXPECT_EQ(clDefault.Valeur(), 0x20000000u);
    // The sentinel comes back as itself instead of being looked up or turned black.
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    EXPECT_EQ(qAlpha(CouleurVersQRgb(clNone)), 0);
    EXPECT_EQ(qAlpha(CouleurVersQRgb(clDefault)), 0);
}

TEST(Couleurs, LaConversionVersQtInverseLOrdreDesOctets) {
    // $00BBGGRR against #AARRGGBB.
    EXPECT_EQ(CouleurVersQRgb(TColor(0x5F33B9)), qRgb(0xB9, 0x33, 0x5F));
    EXPECT_EQ(CouleurVersQRgb(clBtnFace), qRgb(0xF0, 0xF0, 0xF0));
    // The way back drops the alpha: 0x10 leaves no trace, and B9, 33, 5F become 5F33B9.
    EXPECT_EQ(CouleurDepuisQRgb(qRgba(0xB9, 0x33, 0x5F, 0x10)), TColor(0x5F33B9));
    EXPECT_EQ(GetRValue(clRed), 255);
    EXPECT_EQ(GetBValue(clBlue), 255);
}

}  // namespace
}  // namespace vx
