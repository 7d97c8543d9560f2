// Pixels drawn on a bitmap's canvas: the device rules that tests of
// recorded calls cannot show.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/window/Bitmap.h"
#include "ui/window/GraphiquesLisses.h"
#include "ui/window/Icone.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// Gives every test a fresh white 60×60 bitmap, so a white pixel means that nothing was drawn
// there.
class CanvasQt : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        tests::PreparerBlanc(b, 60, 60);
    }
    // Reads through the canvas, hence in the same coordinates and colour type as the drawing
    // calls.
    TColor P(int X, int Y) { return b.Canvas().Pixel(X, Y); }

    TBitmap b;
};

TEST_F(CanvasQt, RectangleExclutSesBordsDroitEtBas) {
    TCanvas& c = b.Canvas();
    c.Pen.Color = clBlack;
    c.Brush.Color = clRed;
    // The outline covers columns and rows 10 to 19, inside the given bounds; 20 is already
    // outside.
    c.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(P(10, 10), clBlack);
    EXPECT_EQ(P(19, 19), clBlack);
    EXPECT_EQ(P(15, 15), clRed);
    EXPECT_EQ(P(20, 20), clWhite);
    EXPECT_EQ(P(20, 15), clWhite);
    // Without a pen the fill stops one pixel short.
    c.Pen.Style = psClear;
    c.Brush.Color = clBlue;
    c.Rectangle(30, 30, 40, 40);
    EXPECT_EQ(P(30, 30), clBlue);
    // The last filled pixel is 38, where the pen case would have inked up to 39.
    EXPECT_EQ(P(38, 38), clBlue);
    EXPECT_EQ(P(39, 39), clWhite);
}

// The canvas draws plain one-pixel outlines its own way: the pixels must be
// the ones the platform's stroker lights, whatever the size or the clip.
TEST_F(CanvasQt, ContourDUnPixelCommeLeTraceur) {
    struct TCas {
        TRect R;
        TRect Clip;  // empty: no clip
    };
    // Sizes at which an outline degenerates (two and three pixels, a single column, a single row),
    // then the full bitmap, a rectangle that starts outside the image, and one cut by a clip.
    const TCas cas[] = {
        {{10, 10, 12, 12}, {}}, {{10, 10, 13, 13}, {}},
        {{5, 7, 55, 50}, {}},   {{0, 0, 60, 60}, {}},
        {{20, 5, 21, 40}, {}},  {{5, 20, 50, 21}, {}},
        {{-5, -5, 30, 30}, {}}, {{5, 5, 55, 55}, {15, 0, 40, 30}},
    };
    for (const TCas& k : cas) {
        tests::PreparerBlanc(b, 60, 60);
        TCanvas& c = b.Canvas();
        // A copy of the blank image: the reference is drawn on it, and the canvas's own drawing
        // does not change it.
        const QImage avant = *c.Image();
        if (!k.Clip.EstVide()) c.SetClipRect(k.Clip);
        c.Pen.Color = clNavy;
        c.Brush.Style = bsClear;
        c.Rectangle(k.R);
        c.AnnulerClip();

        QImage attendue = avant;
        {
            // The painter lives in its own block, so it has finished with the image before the
            // pixels are read.
            QPainter p(&attendue);
            if (!k.Clip.EstVide())
                p.setClipRect(QRect(k.Clip.Left, k.Clip.Top, k.Clip.Largeur(), k.Clip.Hauteur()));
            QPen plume(QColor(0, 0, 128), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            plume.setCosmetic(true);
            p.setPen(plume);
            p.setBrush(Qt::NoBrush);
            // Qt's outline reaches one pixel beyond the width it is given, so the width is reduced
            // by one: from 10 to 12 the width passed is 1 and columns 10 and 11 are inked.
            p.drawRect(QRect(k.R.Left, k.R.Top, k.R.Largeur() - 1, k.R.Hauteur() - 1));
        }
        // Brought to the reference's format so that both sides are read the same way.
        const QImage obtenue = c.Image()->convertToFormat(attendue.format());
        int differents = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (obtenue.pixel(x, y) != attendue.pixel(x, y)) ++differents;
        EXPECT_EQ(differents, 0) << "rectangle " << k.R.Left << "," << k.R.Top << " - " << k.R.Right
                                 << "," << k.R.Bottom;
        // Something was drawn: the comparison is not between two blanks.
        EXPECT_NE(attendue, avant);
    }
}

// Single pixels, written straight into the image when nothing clips: the
// same colour as the painter's fill, nothing outside the image, and a clip
// still obeyed.
TEST_F(CanvasQt, PixelsIsolesCommeLeRemplissage) {
    TCanvas& c = b.Canvas();
    const struct {
        int X, Y;
        TColor Couleur;
    } points[] = {{0, 0, clGray}, {59, 59, clRed}, {30, 1, TColor{0x123456}}, {1, 30, clBlack}};
    // All points are written before any is read back, so a write that spoiled another point would
    // show.
    for (const auto& p : points) c.SetPixel(p.X, p.Y, p.Couleur);
    for (const auto& p : points) EXPECT_EQ(P(p.X, p.Y), p.Couleur) << p.X << "," << p.Y;
    EXPECT_EQ(P(1, 0), clWhite);
    EXPECT_EQ(P(58, 59), clWhite);

    const QImage avant = *c.Image();
    // One point just past each side: -1 is the first coordinate outside on the left and top, 60 on
    // the right and bottom. The whole image is compared, so a write that wrapped onto a
    // neighbouring row would be seen.
    for (const auto& [x, y] : {std::pair{-1, 5}, {5, -1}, {60, 5}, {5, 60}})
        c.SetPixel(x, y, clRed);
    EXPECT_EQ(*c.Image(), avant);

    c.SetClipRect({10, 10, 20, 20});
    // One column left of the clip, which starts at 10: it must stay white while the point inside
    // is drawn.
    c.SetPixel(9, 15, clRed);
    c.SetPixel(15, 15, clRed);
    c.AnnulerClip();
    EXPECT_EQ(P(9, 15), clWhite);
    EXPECT_EQ(P(15, 15), clRed);
}

TEST_F(CanvasQt, LigneSansSonPointFinal) {
    TCanvas& c = b.Canvas();
    c.MoveTo(0, 5);
    // Ten pixels, 0 to 9: the end point is left for the next segment to draw, and the vertical
    // line below follows the same rule.
    c.LineTo(10, 5);
    EXPECT_EQ(P(0, 5), clBlack);
    EXPECT_EQ(P(9, 5), clBlack);
    EXPECT_EQ(P(10, 5), clWhite);
    c.MoveTo(20, 0);
    c.LineTo(20, 10);
    EXPECT_EQ(P(20, 9), clBlack);
    EXPECT_EQ(P(20, 10), clWhite);
}

TEST_F(CanvasQt, RemplissagesEtCadres) {
    TCanvas& c = b.Canvas();
    c.Brush.Color = clLime;
    c.FillRect({0, 0, 5, 5});
    c.Brush.Color = clBlue;
    // The frame takes its colour from the brush, not the pen, is one pixel thick and leaves the
    // inside alone; its last row and column are 14.
    c.FrameRect({10, 10, 15, 15});
    EXPECT_EQ(P(4, 4), clLime);
    EXPECT_EQ(P(5, 5), clWhite);
    EXPECT_EQ(P(10, 12), clBlue);
    EXPECT_EQ(P(14, 14), clBlue);
    EXPECT_EQ(P(12, 12), clWhite);
    // A focus frame inverts; drawn twice it is gone.
    c.DrawFocusRect({30, 30, 40, 40});
    // White inverted gives black; inverting again gives the white back, which is how a focus frame
    // is erased without repainting.
    EXPECT_EQ(P(30, 30), clBlack);
    c.DrawFocusRect({30, 30, 40, 40});
    EXPECT_EQ(P(30, 30), clWhite);
}

TEST_F(CanvasQt, MelangeAlphaConstant) {
    b.Canvas().AlphaBlend({0, 0, 10, 10}, clRed, 48);
    // Red at 48 of 255 over white: green and blue fall to 255 - 48 = 207 and red stays at 255. The
    // tolerance of 1 absorbs rounding.
    EXPECT_TRUE(tests::CouleurProche(P(5, 5), RGB(255, 207, 207), 1));
    EXPECT_EQ(P(10, 10), clWhite);
    // A bitmap blended whole.
    TBitmap bleu(4, 4);
    bleu.Canvas().Brush.Color = clBlue;
    bleu.Canvas().FillRect({0, 0, 4, 4});
    b.Canvas().AlphaBlend({20, 20, 24, 24}, bleu, 80);
    // The same rule with a bitmap as source: 255 - 80 = 175 for red and green.
    EXPECT_TRUE(tests::CouleurProche(P(21, 21), RGB(175, 175, 255), 1));
}

TEST_F(CanvasQt, PartsParDeuxPointsEtUnSens) {
    TCanvas& c = b.Canvas();
    // No outline, so the sampled points show the fill alone.
    c.Pen.Style = psClear;
    c.Brush.Color = clRed;
    // From east to north, counter-clockwise: the top-right quarter.
    c.Pie({0, 0, 40, 40}, {40, 20}, {20, 0});
    EXPECT_EQ(P(30, 10), clRed);
    EXPECT_EQ(P(10, 10), clWhite);
    EXPECT_EQ(P(10, 30), clWhite);
    tests::PreparerBlanc(b, 60, 60);
    c.Brush.Color = clRed;
    c.ArcDirection = adClockwise;
    // Same box and same two points as before; the direction alone changes, and the pie now covers
    // the three other quarters.
    c.Pie({0, 0, 40, 40}, {40, 20}, {20, 0});
    EXPECT_EQ(P(30, 10), clWhite);
    EXPECT_EQ(P(10, 10), clRed);
    EXPECT_EQ(P(10, 30), clRed);
}

TEST_F(CanvasQt, ClipRectLimiteLeDessin) {
    TCanvas& c = b.Canvas();
    c.SetClipRect({0, 0, 10, 10});
    c.Brush.Color = clRed;
    c.FillRect({0, 0, 20, 20});
    EXPECT_EQ(P(9, 9), clRed);
    EXPECT_EQ(P(10, 10), clWhite);
    c.AnnulerClip();
    // The same fill again, to show that it was the clip that stopped it at 10.
    c.FillRect({0, 0, 20, 20});
    EXPECT_EQ(P(15, 15), clRed);
}

TEST_F(CanvasQt, HachureEtPinceauxLisses) {
    TGPGraphics g(b.Canvas());
    // Dark upward diagonal: two pixels of four along each row.
    g.FillRectangle(TGPBrush{MakeColor(255, 0, 0, 0), 21, MakeColor(255, 255, 255, 255)}, 0, 0, 8,
                    8);
    // The two inked pixels shift left by one on each row: columns 0 and 1 on row 0, columns 3 and
    // 0 on row 1, columns 2 and 3 on row 2. Column 0 is therefore black, black, white going down.
    EXPECT_EQ(P(0, 0), clBlack);
    EXPECT_EQ(P(1, 0), clBlack);
    EXPECT_EQ(P(2, 0), clWhite);
    EXPECT_EQ(P(3, 0), clWhite);
    EXPECT_EQ(P(0, 1), clBlack);
    EXPECT_EQ(P(0, 2), clWhite);
    // A solid brush with its own alpha.
    g.FillRectangle(TGPBrush{MakeColor(48, 255, 0, 0)}, 20, 20, 10, 10);
    // Alpha 48 inside the colour must give the same pixel as AlphaBlend with 48: 255 - 48 = 207.
    EXPECT_TRUE(tests::CouleurProche(P(25, 25), RGB(255, 207, 207), 1));
    // A one-pixel line on a whole coordinate inks that row only.
    g.DrawLine(TGPPen{MakeColor(255, 0, 0, 255)}, 40, 40, 50, 40);
    EXPECT_EQ(P(45, 40), clBlue);
    EXPECT_EQ(P(45, 39), clWhite);
    EXPECT_EQ(P(45, 41), clWhite);
}

TEST_F(CanvasQt, TexteTourneDe90Degres) {
    TCanvas& c = b.Canvas();
    c.FondOpaque = false;
    c.Font.SetName(u"Arial");
    c.Font.SetHeight(-12);
    // In tenths of a degree, counter-clockwise: 900 is a quarter turn, and the text climbs.
    c.Font.SetOrientation(900);
    c.TextOut(20, 55, u"MMMM");
    const TRect encre = tests::BoiteEncre(b.Image(), {0, 0, 60, 60});
    ASSERT_FALSE(encre.EstVide());
    // Read upwards from the reference point: taller than wide, above it.
    EXPECT_GT(encre.Hauteur(), 2 * encre.Largeur());
    // The bottom edge is exclusive, so 56 allows ink down to row 55, the row of the reference
    // point.
    EXPECT_LE(encre.Bottom, 56);
    EXPECT_GE(encre.Left, 20);
}

TEST_F(CanvasQt, TexteFinissantParDesPointsResteDansSonRectangle) {
    TCanvas& c = b.Canvas();
    c.FondOpaque = false;
    c.Font.SetName(u"Arial");
    c.Font.SetHeight(-12);
    TRect r{5, 5, 45, 25};
    const String texte = u"Un texte bien trop long pour quarante pixels";
    // The layout is computed apart with the same metrics and flags as the DrawText below, to look
    // at the shortened text itself as well as at its pixels.
    const TDispositionTexte d =
        DisposerTexte(c.Metriques(), texte, r, DT_SINGLELINE | DT_END_ELLIPSIS);
    ASSERT_EQ(d.Lignes.size(), 1u);
    const String& dessine = d.Lignes[0].Segments[0].Texte;
    EXPECT_TRUE(dessine.ends_with(u"...")) << dessine.size();
    EXPECT_LE(d.Lignes[0].Largeur, r.Largeur());
    c.DrawText(texte, r, DT_SINGLELINE | DT_END_ELLIPSIS);
    // The strip to the right of the rectangle must stay empty. The next check makes sure that this
    // is not because nothing was drawn at all.
    EXPECT_TRUE(tests::BoiteEncre(b.Image(), {45, 0, 60, 60}).EstVide());
    EXPECT_FALSE(tests::BoiteEncre(b.Image(), r).EstVide());
}

TEST_F(CanvasQt, DeuxMotsCoupesFontDeuxLignes) {
    TCanvas& c = b.Canvas();
    c.Font.SetName(u"Arial");
    c.Font.SetSize(9);
    const int mot = c.TextWidth(u"Bonjour");
    // Wide enough for the first word with two pixels to spare, too narrow for both. The height
    // starts at 0 because DT_CALCRECT fills it in.
    TRect r{0, 0, mot + 2, 0};
    const int hauteur = c.DrawText(u"Bonjour monde", r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(hauteur, 2 * c.TextHeight(u"M"));
    EXPECT_EQ(r.Hauteur(), hauteur);
    EXPECT_LE(r.Largeur(), mot + 2);
}

TEST_F(CanvasQt, EncreDuTexte) {
    TCanvas& c = b.Canvas();
    c.Font.SetName(u"Arial");
    c.Font.SetHeight(-20);
    // Spaces have a width but no ink, so the result is an empty rectangle.
    EXPECT_TRUE(c.EncreTexte(u"  ").EstVide());
    const TRect encre = c.EncreTexte(u"x");
    const TPoint cellule = c.TextExtent(u"x");
    // A lower-case x: inside its cell, below the internal leading.
    EXPECT_GT(encre.Top, c.InterligneInterne());
    EXPECT_LE(encre.Bottom, cellule.Y);
    EXPECT_GT(encre.Largeur(), 0);
    // One pixel of tolerance, as a glyph's ink may reach slightly past its advance width.
    EXPECT_LE(encre.Right, cellule.X + 1);
}

// A back buffer held premultiplied must show what a straight-alpha one
// shows: every kind of drawing, with translucent pictures, hatches and
// colours, at both ratios, and clipped.
TEST(CanvasQtPremultiplie, LesMemesPixelsQuEnAlphaDroit) {
    tests::PreparerPolices();
    // A translucent disc, in straight alpha as pictures are.
    QImage disque(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents; zero makes it fully transparent around the disc.
    disque.fill(0);
    {
        QPainter p(&disque);
        // Smoothing gives the rim partial alpha, the values on which premultiplied and straight
        // arithmetic are most likely to round differently.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30, 180));
        p.drawEllipse(1, 1, 14, 14);
    }
    const TIcon icone(disque);
    // One recipe for both bitmaps, so any difference comes from the pixel format and not from the
    // drawing.
    auto dessiner = [&](TCanvas& c) {
        c.Brush.Color = RGB(240, 240, 240);
        // An opaque fill over the whole 120×60 area comes first, so every later blend starts from
        // the same known backdrop.
        c.FillRect({0, 0, 120, 60});
        c.Pen.Color = clNavy;
        c.Brush.Color = RGB(51, 102, 153);
        c.Rectangle({4, 4, 40, 20});
        c.Font.SetName(u"Arial");
        c.Font.SetColor(clBlack);
        c.Brush.Style = bsClear;
        c.TextOut(6, 22, u"Noeud 12 École");
        c.AlphaBlend({10, 10, 50, 40}, clBlue, 100);
        c.DessinerImage({44, 2, 60, 18}, disque, {0, 0, 16, 16}, 255);
        // Enlarged from 16 to 24 pixels and faded to 150, unlike the line before, which keeps size
        // and opacity: scaling and global alpha are exercised together.
        c.DessinerImage({62, 2, 86, 26}, disque, {0, 0, 16, 16}, 150);
        c.StretchDraw({88, 2, 102, 16}, icone);
        {
            TGPGraphics g(c);
            g.FillRectangle(TGPBrush{MakeColor(150, 200, 20, 20), 21, MakeColor(60, 20, 200, 20)},
                            40, 30, 30, 20);
            g.FillEllipse(TGPBrush{MakeColor(120, 0, 0, 255)}, 72, 30, 20, 16);
        }
        c.SetClipRect({0, 0, 100, 40});
        // The clip ends at (100, 40), so 8 columns and 10 rows of this picture remain.
        c.DessinerImage({92, 30, 112, 50}, disque, {0, 0, 16, 16}, 255);
        c.AnnulerClip();
        c.SetPixel(3, 50, clGray);
        c.DrawFocusRect({2, 44, 30, 58});
    };
    for (const qreal ratio : {1.0, 2.0}) {
        TBitmap droit, premultiplie;
        premultiplie.SetPremultiplie(true);
        for (TBitmap* b : {&droit, &premultiplie}) {
            b->SetDevicePixelRatio(ratio);
            b->SetSize(120, 60);
            dessiner(b->Canvas());
        }
        // Without this check the test could compare two straight-alpha images and pass for
        // nothing.
        EXPECT_EQ(premultiplie.Image().format(), QImage::Format_ARGB32_Premultiplied);
        // Both images are converted to straight alpha, as raw premultiplied values could not be
        // compared with straight ones.
        const QImage attendue = droit.Image().convertToFormat(QImage::Format_ARGB32);
        const QImage obtenue = premultiplie.Image().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(obtenue.size(), attendue.size());
        int differents = 0, translucides = 0;
        // The bounds come from the image itself, not from 120×60, since the ratio changes between
        // the two passes.
        for (int y = 0; y < attendue.height(); ++y)
            for (int x = 0; x < attendue.width(); ++x) {
                if (obtenue.pixel(x, y) != attendue.pixel(x, y)) ++differents;
                // The disc's edge: blended, neither background nor disc.
                const QRgb p = attendue.pixel(x, y);
                // The grey backdrop has equal channels and does not count. The disc at alpha 180
                // over it gives about (212, 92, 92), which does: red exceeds green by 120 and
                // stays under 235.
                if (qRed(p) > qGreen(p) + 40 && qRed(p) < 235) ++translucides;
            }
        EXPECT_EQ(differents, 0) << "ratio " << ratio;
        // At least one blended pixel must exist, otherwise equality would say nothing about
        // translucency.
        EXPECT_GT(translucides, 0);
    }
}

}  // namespace
}  // namespace vx
