/*
 * Pins down the colour arithmetic: conversion to and from an integer HLS model on a 240 scale, the
 * helpers that reshape a colour through it, and a utility class for channel bytes, HSV and the
 * most frequent colour of a bitmap. Pure colours and extremes must come back exactly, while
 * arbitrary ones get a tolerance because each conversion rounds. System colours are a case of
 * their own: several helpers resolve them to real channels first, whereas the byte splitter reads
 * their raw value.
 */
#include <gtest/gtest.h>

#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/UtilitairesCouleur.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

// The triplet is written in the order hue, luminosity, saturation: {0, 120, 240} for red is hue 0,
// half luminosity, full saturation.
struct CasHls {
    TColor Couleur;
    TypeCouleurHLS Hls;
};

TEST(Couleur, LesCouleursPuresEtLesExtremesOntLeurTripletEtReviennentExactement) {
    // Black and white have no hue of their own and are given 160, the same number as pure blue.
    // Saturation 0 is what tells a meaningless hue from a real one.
    const CasHls cas[] = {
        {clBlack, {160, 0, 0}},
        {clWhite, {160, 240, 0}},
        {RGB(255, 0, 0), {0, 120, 240}},
        {RGB(0, 255, 0), {80, 120, 240}},
        {RGB(0, 0, 255), {160, 120, 240}},
    };
    for (const auto& c : cas) {
        const TypeCouleurHLS hls = CouleurVersHLS(c.Couleur);
        EXPECT_EQ(hls.Teinte, c.Hls.Teinte) << std::hex << c.Couleur.Valeur();
        EXPECT_EQ(hls.Luminosite, c.Hls.Luminosite) << std::hex << c.Couleur.Valeur();
        EXPECT_EQ(hls.Saturation, c.Hls.Saturation) << std::hex << c.Couleur.Valeur();
        EXPECT_EQ(hls.VersCouleur(), c.Couleur) << std::hex << c.Couleur.Valeur();
    }
}

TEST(Couleur, LeGrisMoyenPerdUnNiveauALAllerRetour) {
    // 128 * 240 / 255 is about 120.5 and is stored as 120; on the way back 120 * 255 / 240 is
    // 127.5 and comes out as 127.
    const TypeCouleurHLS hls = CouleurVersHLS(RGB(128, 128, 128));
    EXPECT_EQ(hls.Luminosite, 120);
    EXPECT_EQ(hls.Saturation, 0);
    EXPECT_EQ(hls.VersCouleur(), RGB(127, 127, 127));
}

TEST(Couleur, UneCouleurQuelconqueFaitLAllerRetourAUnNiveauPres) {
    // The integer model loses at most rounding on each channel.
    for (const TColor c : {RGB(12, 200, 77), RGB(250, 3, 140), RGB(90, 90, 200), RGB(1, 2, 3)}) {
        const TColor retour = CouleurVersHLS(c).VersCouleur();
        // The rounding error can have either sign, so the absolute difference is compared.
        EXPECT_LE(std::abs(GetRValue(retour) - GetRValue(c)), 2) << std::hex << c.Valeur();
        EXPECT_LE(std::abs(GetGValue(retour) - GetGValue(c)), 2) << std::hex << c.Valeur();
        EXPECT_LE(std::abs(GetBValue(retour) - GetBValue(c)), 2) << std::hex << c.Valeur();
    }
}

TEST(Couleur, LaTeinteHorsBornesSeRameneSurLeCercle) {
    // h = -40 is 200 (magenta side: M1), h = 280 is 40 (M2).
    EXPECT_EQ(TeinteVersComposante(10, 200, -40), 10);
    // A full turn is 240 units, so 280 - 240 = 40, where the rising slope has just reached its top
    // and the upper bound comes back whole. At hue 20 the added 20 is half the divisor and rounds
    // to nearest: 3820 / 40 = 95, giving 105.
    EXPECT_EQ(TeinteVersComposante(10, 200, 280), 200);
    // On the rising slope: 10 + (190 * 20 + 20) div 40.
    EXPECT_EQ(TeinteVersComposante(10, 200, 20), 10 + (190 * 20 + 20) / 40);
}

TEST(Couleur, LeTexteContrasteSuitLaLuminositeEtLaTeinte) {
    EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
    EXPECT_EQ(CouleurTexteContrastee(clBlack), clWhite);
    // Blue and green share luminosity 120 and saturation 240, so only the hue can give them
    // different text colours.
    EXPECT_EQ(CouleurTexteContrastee(RGB(0, 0, 255)), clWhite);  // L 120, H 160
    EXPECT_EQ(CouleurTexteContrastee(RGB(0, 255, 0)), clBlack);  // L 120, H 80
    // A system colour is resolved first: the window text is black.
    EXPECT_EQ(CouleurTexteContrastee(clWindowText), clWhite);
}

TEST(Couleur, EclaircirEtAssombrirSArretentAuxBornes) {
    // RGB(170, 255, 170): luminance 200.
    const TColor clair = RGB(170, 255, 170);
    // (255 + 170) / 2 is 212.5, which is 200 on the 240 scale. The expectations below count from
    // this value, so the test stops here if it is off.
    ASSERT_EQ(CouleurVersHLS(clair).Luminosite, 200);
    // 200 + 80 would pass the top of the scale and is held at 240, which is white whatever the
    // hue.
    EXPECT_EQ(CouleurVersHLS(EclaircirCouleur(clair, 80)).Luminosite, 240);
    EXPECT_EQ(EclaircirCouleur(clair, 80), clWhite);
    EXPECT_EQ(CouleurVersHLS(AssombrirCouleur(clair, 500)).Luminosite, 0);
    EXPECT_EQ(AssombrirCouleur(clair, 500), clBlack);
    EXPECT_EQ(CouleurVersHLS(AssombrirCouleur(clair, 50)).Luminosite, 150);
}

TEST(Couleur, ModulerInactifRendLaCouleurTelleQuelle) {
    // When inactive, the system colour must come back as its own unresolved value, not as the grey
    // it stands for.
    EXPECT_EQ(ModulerCouleur(false, clBtnFace, 41, 83), clBtnFace);
    // Active: the system colour is resolved and scaled.
    const TColor moduree = ModulerCouleur(true, RGB(255, 0, 0), 50, 50);
    const TypeCouleurHLS hls = CouleurVersHLS(moduree);
    EXPECT_EQ(hls.Teinte, 0);
    // Both factors are percentages: luminosity 120 becomes 60 and saturation 240 becomes 120. The
    // margins absorb the rounding of the trip through RGB.
    EXPECT_NEAR(hls.Luminosite, 60, 1);
    EXPECT_NEAR(hls.Saturation, 120, 2);
}

TEST(Couleur, LePastelEclaircitLesGrisEtAdoucitLesAutres) {
    EXPECT_EQ(CouleurPastel(RGB(100, 105, 108)), RGB(180, 180, 180));
    // The light grey gains 50 per channel with a ceiling of 255: 200 gives 250, while 205 and 208
    // both end at 255.
    EXPECT_EQ(CouleurPastel(RGB(200, 205, 208)), RGB(250, 255, 255));
    // A difference of exactly 10 is not greyish: the HLS branch.
    const TypeCouleurHLS hls = CouleurVersHLS(CouleurPastel(RGB(200, 210, 200)));
    // The source has luminosity near 193 and saturation near 24. Only its green hue of 80
    // survives; the other two components move to the pastel levels.
    EXPECT_EQ(hls.Teinte, 80);
    EXPECT_NEAR(hls.Luminosite, 220, 1);
    EXPECT_NEAR(hls.Saturation, 60, 2);
    // System colours are resolved: the button face is greyish.
    EXPECT_EQ(CouleurPastel(clBtnFace), RGB(255, 255, 255));
}

TEST(Couleur, DecomposerResoutLaCouleurSurPlace) {
    TypeCouleurComposantes c{clHighlight};
    // The outputs start uninitialised, so Decomposer has to write all four before they are read.
    std::uint8_t r, g, b;
    bool gris;
    c.Decomposer(r, g, b, gris);
    // The resolved colour replaces the system one in the object itself, so a later reader of
    // Couleur no longer sees clHighlight.
    EXPECT_EQ(c.Couleur, RGB(0, 120, 215));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 120);
    EXPECT_EQ(b, 215);
    EXPECT_FALSE(gris);
}

TEST(UtilitairesCouleur, RGBEtTColorSeCorrespondentOctetParOctet) {
    // Red sits in the lowest byte, so 0x5F33B9 splits into blue 0x5F, green 0x33 and red 0xB9.
    const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(TColor(0x5F33B9));
    EXPECT_EQ(rgb.Rouge, 0xB9);
    EXPECT_EQ(rgb.Vert, 0x33);
    EXPECT_EQ(rgb.Bleu, 0x5F);
    EXPECT_EQ(rgb.Reserved, 0);
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(rgb), 0x5F33B9);
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(1, 2, 3), 0x030201);
    // A system colour is taken as it is, not resolved.
    EXPECT_EQ(TUtilitairesCouleur::GetRGB(clBtnFace).Rouge, 0x0F);
}

struct CasHsv {
    TColor Couleur;
    double H, S, V;
};

TEST(UtilitairesCouleur, RGBversHSVArrondiAuPlusProche) {
    // Hue is in degrees, saturation and value in percent, all rounded to whole numbers: 128 / 255
    // is 50.2 and gives 50, and 60 * 128 / 255 is 30.1 and gives 30.
    const CasHsv cas[] = {
        {RGB(255, 0, 1), 360, 100, 100},  // just below red wraps to 360
        {RGB(255, 0, 0), 0, 100, 100},   {RGB(0, 255, 0), 120, 100, 100},
        {RGB(0, 0, 255), 240, 100, 100}, {RGB(128, 128, 128), 0, 0, 50},
        {RGB(0, 0, 0), 0, 0, 0},         {RGB(255, 128, 0), 30, 100, 100},
    };
    for (const auto& c : cas) {
        // -1 lies outside all three ranges, so an output that is not written shows up as a
        // failure.
        double h = -1, s = -1, v = -1;
        TUtilitairesCouleur::RGBtoHSV(c.Couleur, h, s, v);
        EXPECT_EQ(h, c.H) << std::hex << c.Couleur.Valeur();
        EXPECT_EQ(s, c.S) << std::hex << c.Couleur.Valeur();
        EXPECT_EQ(v, c.V) << std::hex << c.Couleur.Valeur();
    }
}

TEST(UtilitairesCouleur, HSVversRGBParSecteur) {
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(360, 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(120, 100, 100), RGB(0, 255, 0));
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), RGB(0, 0, 255));
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(300, 100, 100), RGB(255, 0, 255));
    // With saturation 0 the hue 77 has no effect, and 50 percent of 255, 127.5, rounds up to 128.
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(77, 0, 50), RGB(128, 128, 128));
    // Round trip of a few colours.
    for (const TColor c : {RGB(200, 30, 90), RGB(10, 140, 240), RGB(255, 255, 0)}) {
        double h, s, v;
        TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
        const TColor retour = TUtilitairesCouleur::HSVtoRGB(h, s, v);
        // One percent spans about 2.55 levels, so rounding saturation and value to whole percents
        // needs a wider margin than the HLS trip.
        EXPECT_LE(std::abs(GetRValue(retour) - GetRValue(c)), 3) << std::hex << c.Valeur();
        EXPECT_LE(std::abs(GetGValue(retour) - GetGValue(c)), 3) << std::hex << c.Valeur();
        EXPECT_LE(std::abs(GetBValue(retour) - GetBValue(c)), 3) << std::hex << c.Valeur();
    }
}

TEST(UtilitairesCouleur, GrisEtIdentiteIgnorentLeQuatriemeOctet) {
    EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris({7, 7, 7, 99}));
    EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris({7, 8, 7, 0}));
    EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique({1, 2, 3, 0}, {1, 2, 3, 255}));
    EXPECT_FALSE(TUtilitairesCouleur::CouleursIdentique({1, 2, 3, 0}, {1, 2, 4, 0}));
}

TEST(UtilitairesCouleur, LaCouleurDominanteEstLaPremiereAAtteindreLeMeilleurCompte) {
    TBitmap vide;
    // A bitmap without pixels has nothing to count and yields black.
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(vide), clBlack);

    // Row 0: red, green; row 1: green, red. Both end with 2, but green's
    // second pixel comes before red's: green wins the tie.
    TBitmap b(2, 2, pf24bit);
    // The pixel step is read from the current format, and each row is fetched through ScanLine
    // because 24-bit rows can carry padding. Bytes are stored blue, green, red.
    const auto poser = [&](int x, int y, TColor c) {
        std::uint8_t* p = b.ScanLine(y) + x * (b.PixelFormat() == pf32bit ? 4 : 3);
        p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
    };
    poser(0, 0, clRed), poser(1, 0, clLime), poser(0, 1, clLime), poser(1, 1, clRed);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(b), clLime);
    // The caller's own bitmap changes format, so a pixel step or row pointer taken before the call
    // must not be reused.
    EXPECT_EQ(b.PixelFormat(), pf32bit);  // converted in place

    // Three of one colour beat two of another whatever the order.
    TBitmap c(5, 1, pf32bit);
    const TColor ligne[] = {clBlue, clBlue, clYellow, clYellow, clYellow};
    for (int x = 0; x < 5; ++x) {
        std::uint8_t* p = c.ScanLine(0) + 4 * x;
        p[0] = GetBValue(ligne[x]), p[1] = GetGValue(ligne[x]), p[2] = GetRValue(ligne[x]);
        // If this byte counted, all five pixels would differ with one occurrence each, and the
        // first, blue, would win instead of yellow.
        p[3] = static_cast<std::uint8_t>(x);  // the fourth byte does not split colours
    }
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(c), clYellow);
}

}  // namespace
}  // namespace vx
