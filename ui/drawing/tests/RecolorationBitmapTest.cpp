/*
 * Checks the recolouring of bitmaps from pairs of source and target colours, and the piecewise
 * linear curve that maps one value to another. The bitmap tests fill a one-row image, run
 * ChangeImage on it in place and read the pixels back. By default greys and the fuchsia
 * transparency key are left alone; the options test turns those exclusions off.
 */
#include <gtest/gtest.h>

#include "ui/drawing/couleurs/RecolorationBitmap.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

// A one-row 32-bit bitmap of the given colours.
void Remplir(TBitmap& ABitmap, std::initializer_list<TColor> ACouleurs) {
    // The four-byte steps below rely on this 32-bit format.
    ABitmap.SetPixelFormat(pf32bit);
    ABitmap.SetSize(static_cast<int>(ACouleurs.size()), 1);
    int x = 0;
    for (const TColor c : ACouleurs) {
        // Bytes are stored blue, green, red. The fourth starts at 255 so that a test can see when
        // recolouring sets it to 0.
        std::uint8_t* p = ABitmap.ScanLine(0) + 4 * x++;
        p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c), p[3] = 255;
    }
}

// Leaves out the fourth byte, so comparisons with it concern the colour alone.
TColor Pixel(TBitmap& ABitmap, int X) {
    const std::uint8_t* p = ABitmap.ScanLine(0) + 4 * X;
    return RGB(p[2], p[1], p[0]);
}

TEST(DroitesParMorceaux, InterpoleEtProlongeLesSegments) {
    TDroitesParMorceaux courbe;
    double y = -1;
    courbe.AjoutePoint(40, 60);
    // A single point defines no segment, so there is nothing to compute yet.
    EXPECT_FALSE(courbe.CalculeYFromX(20, y));
    courbe.AjoutePoint(100, 100);
    courbe.AjoutePoint(0, 0);
    EXPECT_EQ(courbe.NombrePoints(), 3);
    // The points were added out of order but work as (0,0), (40,60), (100,100), with slopes 1.5
    // and 2/3. So 70 gives 60 + 30 * 2/3 = 80. Outside the range the end segments go on: 120 gives
    // 100 + 20 * 2/3 and -10 gives -15.
    const std::pair<double, double> cas[] = {{20, 30},   {70, 80}, {120, 113.333333},
                                             {-10, -15}, {40, 60}, {100, 100}};
    for (const auto& [x, attendu] : cas) {
        ASSERT_TRUE(courbe.CalculeYFromX(x, y)) << x;
        EXPECT_NEAR(y, attendu, 1e-5) << x;
    }
}

TEST(DroitesParMorceaux, LePremierYDUnXResteEtLesSegmentsSuivent) {
    TDroitesParMorceaux courbe;
    courbe.AjoutePoint(0, 0);
    courbe.AjoutePoint(100, 100);
    double y;
    // This first query comes before the next point on purpose: segments computed for it must not
    // be reused afterwards, when 50 has to give 10.
    ASSERT_TRUE(courbe.CalculeYFromX(50, y));
    EXPECT_DOUBLE_EQ(y, 50);
    courbe.AjoutePoint(50, 10);  // the segments are rebuilt
    courbe.AjoutePoint(50, 80);  // ignored
    EXPECT_EQ(courbe.NombrePoints(), 3);
    ASSERT_TRUE(courbe.CalculeYFromX(50, y));
    EXPECT_DOUBLE_EQ(y, 10);
}

TEST(RecolorationBitmap, UnePaireTeinteLaCouleurEtSesNuances) {
    TBitmapChangeColor recoloration;
    recoloration.AjouterCouleursEnCorrespondance(RGB(200, 0, 0), RGB(0, 0, 255));
    TBitmap b;
    Remplir(b, {RGB(200, 0, 0), RGB(100, 0, 0), clWhite, clBlack, RGB(90, 90, 90), clFuchsia});
    ASSERT_TRUE(recoloration.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 0), RGB(0, 0, 255));
    // Value 39 on the curve (0,0) (78,100) (100,100) is 50: half blue.
    EXPECT_EQ(Pixel(b, 1), RGB(0, 0, 128));
    EXPECT_EQ(Pixel(b, 2), clWhite);
    EXPECT_EQ(Pixel(b, 3), clBlack);
    EXPECT_EQ(Pixel(b, 4), RGB(90, 90, 90));
    EXPECT_EQ(Pixel(b, 5), clFuchsia);
    EXPECT_EQ(b.ScanLine(0)[3], 0);            // a changed pixel's fourth byte is 0
    EXPECT_EQ(b.ScanLine(0)[4 * 2 + 3], 255);  // an unchanged one keeps it
}

TEST(RecolorationBitmap, LeNoirEstUneCibleValable) {
    TBitmapChangeColor recoloration;
    recoloration.AjouterCouleursEnCorrespondance(RGB(200, 0, 0), clBlack);
    TBitmap b;
    Remplir(b, {RGB(200, 0, 0)});
    // Black has all channels at zero, and such a target must still count as a match.
    ASSERT_TRUE(recoloration.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 0), clBlack);
}

TEST(RecolorationBitmap, UneTeinteCibleNulleLaisseChoisirLaSuivante) {
    TBitmapChangeColor recoloration;
    // Sorted by source value: the red source first, whose target hue is 0.
    recoloration.AjouterCouleursEnCorrespondance(RGB(200, 0, 0), RGB(255, 0, 0));
    recoloration.AjouterCouleursEnCorrespondance(RGB(0, 200, 0), RGB(0, 0, 255));
    TBitmap b;
    // This colour has hue 30, which is 30 from the red source and 90 from the green one. The
    // result still takes hue 240 from the green pair, because a target hue of 0 does not settle
    // the choice.
    Remplir(b, {RGB(120, 60, 0)});
    ASSERT_TRUE(recoloration.ChangeImage(b));
    const TColor c = Pixel(b, 0);
    double h, s, v;
    TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
    EXPECT_EQ(h, 240);
}

TEST(RecolorationBitmap, LesOptionsDExclusion) {
    TBitmapChangeColor seulementLeJeu;
    // Limits the change to exact source colours: the darker red, recoloured as a shade in the
    // earlier test, now stays as it is.
    seulementLeJeu.ChangeSeulementCouleursDuJeuDeCouleur = true;
    seulementLeJeu.AjouterCouleursEnCorrespondance(RGB(200, 0, 0), RGB(0, 0, 255));
    TBitmap b;
    Remplir(b, {RGB(200, 0, 0), RGB(100, 0, 0)});
    ASSERT_TRUE(seulementLeJeu.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 0), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(b, 1), RGB(100, 0, 0));

    TBitmapChangeColor tout;
    // Both exclusions must be off here, since one source is the fuchsia key and the other is a
    // grey.
    tout.Transparent = false;
    tout.IgnoreNiveauxGris = false;
    tout.AjouterCouleursEnCorrespondance(clFuchsia, clLime);
    tout.AjouterCouleursEnCorrespondance(RGB(90, 90, 90), clRed);
    Remplir(b, {clFuchsia, RGB(90, 90, 90)});
    ASSERT_TRUE(tout.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 0), clLime);
    EXPECT_EQ(Pixel(b, 1), clRed);

    TBitmapChangeColor autreCle;
    autreCle.SetTransparentColor(clRed);
    EXPECT_EQ(autreCle.TransparentColor(), clRed);
}

TEST(RecolorationBitmap, UnBitmapVideNEstPasConverti) {
    TBitmapChangeColor recoloration;
    // Starts in 24 bits so that a conversion to another format would be noticed: an empty bitmap
    // has to be refused before its format is touched.
    TBitmap vide(0, 0, pf24bit);
    EXPECT_FALSE(recoloration.ChangeImage(vide));
    EXPECT_EQ(vide.PixelFormat(), pf24bit);
}

}  // namespace
}  // namespace vx
