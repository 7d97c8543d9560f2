/*
 * Checks how buttons, boxes, switches, ticks, tabs and labels look in their various states. The
 * recording canvas lets a test compare the exact sequence of drawing calls and the pen, brush and
 * font left behind, while bitmaps are used where the blended pixels matter. Many functions take
 * their colours and styles from the canvas, so tests set these first and then check whether they
 * were used, restored or changed. Two of the tests also depend on the colour theme in force.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

// Resizes the bitmap and paints it white, handing back the same object. It leaves a white solid
// brush on the canvas, so a test that draws with the brush must choose its colour afterwards.
TBitmap& Blanc(TBitmap& ABitmap, int ALargeur, int AHauteur) {
    ABitmap.SetSize(ALargeur, AHauteur);
    ABitmap.Canvas().Brush.Color = clWhite;
    ABitmap.Canvas().Brush.Style = bsSolid;
    ABitmap.Canvas().FillRect({0, 0, ALargeur, AHauteur});
    return ABitmap;
}

TEST(Dessin6Etats, LesSixEtatsEnModeClairEtSombre) {
    struct Cas {
        EnumFBITypeImage Etat;
        // Values have red in the lowest byte: 0x776E6B is red 0x6B, green 0x6E, blue 0x77.
        std::uint32_t Police, Fond, CadreClair, CadreSombre;
    };
    // Background and text colours clNone: the defaults of each state. The
    // frame in dark mode is the border colour (white) for the first two.
    const Cas cas[] = {
        {FBITI_Normal, 0x4B4B4B, 0xF8F8F8, 0xC5C5C5, 0xFFFFFF},
        {FBITI_Disabled, 0xC5C5C5, 0xEDEDED, 0xC5C5C5, 0xFFFFFF},
        {FBITI_Click, 0xFFFFFF, 0x776E6B, 0x776E6B, 0xF8F8F8},
        {FBITI_Down, 0xFFFFFF, 0x776E6B, 0x776E6B, 0xF8F8F8},
        {FBITI_MouseOn, 0x4B4B4B, 0xE2E2E2, 0x776E6B, 0xE2E2E2},
        {FBITI_DownMouseOn, 0xFFFFFF, 0x4B4B4B, 0x776E6B, 0xE2E2E2},
    };
    for (const auto& c : cas) {
        TCanvasEnregistreur canvas;
        PreparerCanvasEtat(canvas, {0, 0, 10, 10}, c.Etat, true, clNone, clNone, clNone);
        // A framed state is one Rectangle call that fills and outlines together. Stopping here on
        // a mismatch also protects the access to the first logged call below.
        ASSERT_EQ(canvas.Resume(), std::vector<std::string>{"Rectangle(0,0,10,10)"});
        EXPECT_EQ(canvas.Appels()[0].CouleurPinceau.Valeur(), c.Fond) << int(c.Etat);
        EXPECT_EQ(canvas.Appels()[0].CouleurPlume.Valeur(), c.CadreClair) << int(c.Etat);
        EXPECT_EQ(canvas.Font.Color().Valeur(), c.Police) << int(c.Etat);

        // Dark mode is switched on inside the loop body, after the light checks, so that it ends
        // with the iteration and the next state starts in light mode again.
        const tests::TModeSombre sombre(true);
        TCanvasEnregistreur canvasSombre;
        PreparerCanvasEtat(canvasSombre, {0, 0, 10, 10}, c.Etat, true, clNone, clNone, clNone);
        EXPECT_EQ(canvasSombre.Appels()[0].CouleurPlume.Valeur(), c.CadreSombre) << int(c.Etat);
    }
    // Given colours win where the state takes them.
    TCanvasEnregistreur canvas;
    // The pressed state takes the given text colour but keeps its own background: neither red nor
    // blue reaches the brush. Without a frame the call is a FillRect.
    PreparerCanvasEtat(canvas, {0, 0, 10, 10}, FBITI_Down, false, clRed, clBlue, clLime);
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"FillRect(0,0,10,10)"});
    EXPECT_EQ(canvas.Font.Color(), clLime);
    EXPECT_EQ(canvas.Brush.Color.Valeur(), 0x776E6Bu);
}

TEST(FonctionsDessin, UnRemplissageSansSurfaceNeDessineRien) {
    TCanvasEnregistreur canvas;
    // One rectangle has no width, the next no height; either is enough to skip both the fill and
    // the frame.
    RemplirRectAlpha(canvas, 128, {10, 10, 10, 30}, clBlack, clRed);
    RemplirRectAlpha(canvas, 128, {10, 10, 30, 10}, clBlack, clRed);
    EXPECT_TRUE(canvas.Appels().empty());
    RemplirRectAlpha(canvas, 128, {0, 0, 5, 5}, clBlack, clRed);
    // The fill is blended first and the opaque frame goes over it. In the log, 255 is the value of
    // clRed and 128 the alpha.
    EXPECT_EQ(canvas.Resume(),
              (std::vector<std::string>{"AlphaBlend(0,0,5,5,255,128)", "FrameRect(0,0,5,5)"}));
    EXPECT_EQ(canvas.Brush.Color, clWhite);  // the frame's brush is given back
}

TEST(FonctionsDessin, LeTriangleInconnuNeToucheAuCanvas) {
    TCanvasEnregistreur canvas;
    // Purple is used by none of the calls, so finding it afterwards proves that the pen was left
    // alone or given back.
    canvas.Pen.Color = clPurple;
    EXPECT_TRUE(DessinerTriangle(canvas, 0, 0, 10, 7, clRed, clRed).EstVide());
    EXPECT_TRUE(canvas.Appels().empty());
    EXPECT_EQ(canvas.Pen.Color, clPurple);

    // Kind 3 (down), size 8 grown to 9, h = 5; its box counts the pen.
    canvas.Pen.Width = 2;
    // The points span x 10 to 20 and y 20 to 25. The pen width of 2 is added to the far edges,
    // giving 22 and 27.
    EXPECT_EQ(DessinerTriangle(canvas, 10, 20, 8, 3, clRed, clBlue), (TRect{10, 20, 22, 27}));
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"Polygon(10,20,15,25,20,20)"});
    // Kind 4 shrinks: 8 becomes 7.
    canvas.Vider();
    canvas.Pen.Width = 1;
    // With size 7 the points reach 7 on both axes, and the pen width of 1 makes the box end at 8.
    EXPECT_EQ(DessinerTriangle(canvas, 0, 0, 8, 4, clRed, clBlue), (TRect{0, 0, 8, 8}));
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"Polygon(0,7,7,7,7,0)"});
}

TEST(FonctionsDessin, LesTicks) {
    TCanvasEnregistreur canvas;
    EXPECT_EQ(DrawTick(canvas, 2, 3, 6, tkDash, clRed, clBlue), (TRect{2, 3, 8, 4}));
    ASSERT_EQ(canvas.Resume(), std::vector<std::string>{"Rectangle(2,3,8,4)"});
    EXPECT_EQ(canvas.Appels()[0].CouleurPinceau, clRed);  // the dash is in the pen colour
    canvas.Vider();
    // The bar is 2 px high and filled with the brush colour, unlike the dash, which is 1 px high
    // and takes the pen colour.
    EXPECT_EQ(DrawTick(canvas, 0, 0, 6, tkBar, clRed, clBlue), (TRect{0, 0, 6, 2}));
    EXPECT_EQ(canvas.Appels()[0].CouleurPinceau, clBlue);
    canvas.Vider();
    // Even with both colours set to clNone, the circle is still drawn.
    DrawTick(canvas, 0, 0, 6, tkCircle, clNone, clNone);
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"Ellipse(0,0,6,6)"});
    canvas.Vider();
    // The arrow: size 6 grown to 7, q 2, pointing right.
    EXPECT_EQ(DrawTick(canvas, 0, 0, 6, tkArrow, clRed, clBlue), (TRect{0, 0, 7, 8}));
    // The shaft runs from y 2 to 6 and the head from y 0 to 8, with its tip at (7, 4). This is why
    // the box is one pixel taller than it is wide.
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"Polygon(0,2,3,2,3,0,7,4,3,8,3,6,0,6)"});
}

TEST(FonctionsDessin, LesGlyphesGDI) {
    TCanvasEnregistreur canvas;
    canvas.Pen.Color = clPurple;
    // Radio: 10 grown to 11, d = 3.
    EXPECT_EQ(DessinerBoutonRadioGDI(canvas, 0, 0, 10, {true, false, true, false, false}),
              (TRect{0, 0, 11, 11}));
    EXPECT_EQ(canvas.Resume(),
              (std::vector<std::string>{"Ellipse(0,0,11,11)", "Ellipse(3,3,8,8)"}));
    EXPECT_EQ(canvas.Appels()[0].CouleurPlume.Valeur(), 0x4B4B4Bu);
    EXPECT_EQ(canvas.Appels()[1].CouleurPinceau.Valeur(), 0x4B4B4Bu);
    EXPECT_EQ(canvas.Pen.Color, clPurple);

    // Check box, pen width 1: two strokes one pixel apart, g 2, m 4.
    canvas.Vider();
    // The third flag is the enabled one. It is false here and decides the colours even though the
    // fourth flag is set.
    DessinerCaseACocherGDI(canvas, 0, 0, 12, {true, false, false, true, false});
    EXPECT_EQ(canvas.Resume(),
              (std::vector<std::string>{"Rectangle(0,0,12,12)", "Polyline(2,6,4,8,10,2)",
                                        "Polyline(2,7,4,9,10,3)"}));
    EXPECT_EQ(canvas.Appels()[0].CouleurPlume.Valeur(), 0x776E6Bu);  // disabled
    EXPECT_EQ(canvas.Appels()[0].CouleurPinceau.Valeur(), 0xEDEDEDu);
}

TEST(GdiPlus, CouleursPlumesEtRectangles) {
    // Alpha 0 stands for fully opaque, so this function cannot be used to ask for a transparent
    // colour. The channels are also reordered, since a TColor keeps red in its lowest byte.
    EXPECT_EQ(CouleurGP(clRed, 0), MakeColor(255, 255, 0, 0));
    EXPECT_EQ(CouleurGP(clBtnFace, 80), MakeColor(80, 0xF0, 0xF0, 0xF0));
    TPen plume;
    plume.Style = psDashDot;
    plume.Width = 3;
    EXPECT_EQ(PlumeGP(plume).Tirets, DashStyleDashDot);
    EXPECT_EQ(PlumeGP(plume).Largeur, 3.0f);
    plume.Style = psInsideFrame;
    // The inside-frame style has no dash pattern of its own and falls back to a solid line.
    EXPECT_EQ(PlumeGP(plume).Tirets, DashStyleSolid);

    TCanvasEnregistreur canvas;
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    // A hatch takes its lines from the pen colour and its ground from the brush colour. The solid
    // pattern below has no lines and uses the brush colour alone.
    const TGPBrush hachures = PinceauGP(canvas, 21, 0);
    EXPECT_EQ(hachures.Couleur, MakeColor(255, 255, 0, 0));
    EXPECT_EQ(hachures.Fond, MakeColor(255, 0, 0, 255));
    EXPECT_EQ(PinceauGP(canvas, kHachurePleine, 100).Couleur, MakeColor(100, 0, 0, 255));

    canvas.Pen.Width = 3;  // inset 1 + 1 on each side
    const TGPRectF r = RectGPDansPlume(canvas, {10, 10, 30, 20});
    EXPECT_EQ(r.X, 12);
    EXPECT_EQ(r.Y, 12);
    // The result holds a size, not a right edge: 20 - 2 * 2 = 16 wide and 10 - 2 * 2 = 6 high.
    EXPECT_EQ(r.Largeur, 16);
    EXPECT_EQ(r.Hauteur, 6);
}

TEST(GdiPlus, TroisPointsEtPiluleSansPinceauNiPlume) {
    TCanvasEnregistreur canvas;
    canvas.Brush.Style = bsClear;
    // A clear brush suppresses the dots even though a colour is given explicitly.
    DessinerTroisPoints(canvas, {0, 0, 40, 10}, 4, clRed);
    canvas.Pen.Style = psClear;
    DessinerPilule(canvas, {0, 0, 40, 10}, 0);
    EXPECT_TRUE(canvas.Appels().empty());

    canvas.Brush.Style = bsSolid;
    DessinerTroisPoints(canvas, {0, 0, 40, 10}, 4, clNone);
    ASSERT_EQ(canvas.Appels().size(), 3u);
    // clNone falls back to the theme's text colour, and that colour stays on the brush after the
    // call.
    EXPECT_EQ(canvas.Brush.Color, VXJeuxCouleurs::CouleurTexte(true));
}

// The looks drawn on one sheet, checked by pixel and saved for review.
TEST(GdiPlus, PlancheDesAspects) {
    TBitmap planche;
    Blanc(planche, 200, 60);
    TCanvas& c = planche.Canvas();

    // Normal state, not framed: the light background.
    PreparerCanvasEtat(c, {0, 0, 20, 20}, FBITI_Normal, false, clNone, clNone, clNone);
    EXPECT_EQ(c.Pixel(10, 10).Valeur(), 0xF8F8F8u);

    // Red at alpha 80 over white.
    RemplirRectCouleurIndexee(c, {30, 0, 50, 20}, 0);
    // The channels that red lacks keep 255 * (255 - 80) / 255 = 175 of the white ground.
    EXPECT_TRUE(tests::CouleurProche(c.Pixel(40, 10), RGB(255, 175, 175), 2));
    RemplirRectCouleurIndexee(c, {30, 30, 50, 50}, 1);
    // The green is half bright: its own channel gets 175 from the white plus 128 * 80 / 255, about
    // 40, which makes 215.
    EXPECT_TRUE(tests::CouleurProche(c.Pixel(40, 40), RGB(175, 215, 175), 2));

    // A disabled, partly checked box: $EDEDED with $C5C5C5 hatches inside.
    TGPGraphics g = CreerGraphicsLisse(c);
    DessinerCaseACocher(g, c, {60, 0, 80, 20}, {false, true, false, false, false});
    // The sampled square stays 5 px inside the box, so the frame, which shares the hatch colour,
    // cannot be mistaken for a hatch. The mask drops the top byte before comparing.
    std::set<std::uint32_t> interieur;
    for (int y = 5; y < 15; ++y)
        for (int x = 65; x < 75; ++x) interieur.insert(c.Pixel(x, y).Valeur() & 0xFFFFFF);
    EXPECT_TRUE(interieur.count(0xEDEDED)) << "no fill";
    EXPECT_TRUE(interieur.count(0xC5C5C5)) << "no hatch";
    EXPECT_EQ(c.Pixel(60, 10).Valeur(), 0xC5C5C5u);  // the frame

    // A checked box: a black mark crosses the middle.
    DessinerCaseACocher(g, c, {90, 0, 110, 20}, {true, false, true, false, false});
    int noirs = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 90; x < 110; ++x) noirs += c.Pixel(x, y) == clBlack;
    // Smoothing turns the edges of the mark grey, so only its pure black core is counted.
    EXPECT_GT(noirs, 10);

    // Switches: the knob (black) at the right when on, at the left when off.
    DessinerInterrupteur(g, c, {120, 0, 160, 20}, {true, false, true, false, false}, 1);
    DessinerInterrupteur(g, c, {120, 30, 160, 50}, {false, false, true, false, false}, 1);
    // The switch is 40 × 20, so its round ends are centred at x 130 and 150. Sampling both shows
    // the knob at one end and bare track at the other.
    EXPECT_EQ(c.Pixel(150, 10), clBlack);
    EXPECT_EQ(c.Pixel(130, 10), clWhite);
    EXPECT_EQ(c.Pixel(130, 40), clBlack);
    EXPECT_EQ(c.Pixel(150, 40), clWhite);

    // A checked radio button: a black dot in the middle, white around it.
    DessinerBoutonRadio(g, c, {170, 0, 190, 20}, {true, false, true, false, false});
    EXPECT_EQ(c.Pixel(180, 10), clBlack);
    // This point is about 8 px from the centre of a circle of radius 10: outside the dot but still
    // inside the ring.
    EXPECT_EQ(c.Pixel(174, 5), clWhite);

    // A plus in a circle.
    DessinerPlusDansCercle(g, c, clBlue, {60, 30, 80, 50});
    EXPECT_EQ(c.Pixel(70, 40), clBlue);

    tests::SauverPourRevue(planche.Image(), "PlancheAspects");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(GdiPlus, LeChipEtLesOnglets) {
    TCanvasEnregistreur canvas;
    TGPGraphics g = CreerGraphicsLisse(canvas);
    // With 2 as the last argument nothing is drawn, although the rectangle and the text would do
    // for a chip.
    DessinerChip(g, canvas, {0, 0, 80, 20}, u"abc", nullptr, 2);
    EXPECT_TRUE(canvas.Appels().empty());

    // Unusual styles are set on purpose: the chip needs others while drawing and has to give these
    // back.
    canvas.Pen.Style = psDash;
    canvas.Brush.Style = bsCross;
    DessinerChip(g, canvas, {0, 0, 80, 20}, u"ab", nullptr, 0);
    const auto resume = canvas.Resume();
    ASSERT_EQ(resume.size(), 3u);  // fill, text, outline
    EXPECT_EQ(resume[0].substr(0, 11), "CheminLisse");
    // The text centred in the pill's inner part (10..70): 16 wide.
    EXPECT_EQ(canvas.Appels()[1].Texte, u"ab");
    // The inner part is 60 px wide, so the text starts at 10 + (60 - 16) / 2 = 32.
    EXPECT_EQ(canvas.Appels()[1].Valeurs[0], 32);
    EXPECT_EQ(resume[2].substr(0, 11), "CheminLisse");
    EXPECT_EQ(canvas.Pen.Style, psDash);
    EXPECT_EQ(canvas.Brush.Style, bsCross);

    // A tab rounded at the top: the top corners stay white, the bottom ones
    // are filled.
    TBitmap b;
    Blanc(b, 40, 30);
    b.Canvas().Brush.Color = clBlue;
    DessinerOnglet(b.Canvas(), {0, 0, 40, 30}, 0, 10, 0);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Canvas().Pixel(38, 0), clWhite);
    EXPECT_EQ(b.Canvas().Pixel(0, 29), clBlue);
    EXPECT_EQ(b.Canvas().Pixel(20, 15), clBlue);
    // Repainting also resets the brush to white, so blue must be selected again or the second tab
    // would be invisible.
    Blanc(b, 40, 30);
    b.Canvas().Brush.Color = clBlue;
    // Value 2 rounds the bottom corners instead of the top ones, so the two sampled corners swap
    // colours.
    DessinerOnglet(b.Canvas(), {0, 0, 40, 30}, 2, 10, 0);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clBlue);
    EXPECT_EQ(b.Canvas().Pixel(0, 29), clWhite);
}

TEST(GdiPlus, LEtiquetteFlechePendALAncre) {
    TCanvasEnregistreur canvas;
    TGPGraphics g = CreerGraphicsLisse(canvas);
    // "abc": 24 × 16; h = odd(19) = 19; width 2h + 24 - 2 = 60.
    const TRect gauche =
        DessinerEtiquetteFleche(g, canvas, {100, 50, 110, 60}, 0, u"abc", 0, clYellow, clBlack);
    // The full label is 60 × 19, starting at x 100 and centred on the anchor's top edge: y 50 - 9
    // = 41. The returned rectangle is that box less one pixel on each side.
    EXPECT_EQ(gauche, (TRect{101, 42, 159, 59}));
    const TRect droite =
        DessinerEtiquetteFleche(g, canvas, {100, 50, 110, 60}, 40, u"abc", 1, clYellow, clBlack);
    // On this side the 40 px box spans 60 to 100, ending at the anchor's left edge, and the same
    // one-pixel inset gives 61 and 99.
    EXPECT_EQ(droite.Right, 99);  // 40 wide at most, left of the anchor
    EXPECT_EQ(droite.Left, 61);
    // The brush is left clear, so a caller that fills something next must set its style again.
    EXPECT_EQ(canvas.Brush.Style, bsClear);
}

TEST(GdiPlus, LesPrimitivesLissesSuiventPlumeEtPinceau) {
    TCanvasEnregistreur canvas;
    TGPGraphics g = CreerGraphicsLisse(canvas);
    const TPointArr points{{0, 0}, {10, 0}, {10, 10}, {50, 50}};
    // The last argument is the index of the final point, inclusive: 2 means three points. Had (50,
    // 50) been used, the logged bounds would reach 51 instead of 11.
    GPPolyligne(g, canvas, points, 2);  // the last point is left out
    GPPolygoneRempli(g, canvas, points, 2, 0, kHachurePleine);
    ASSERT_EQ(canvas.Resume().size(), 2u);
    EXPECT_EQ(canvas.Resume()[0], "CheminLisse.Tracer(0,0,11,11)");
    canvas.Vider();
    // With pen and brush both clear, neither outlines nor fills have anything to draw with, and
    // each primitive must skip its call instead of logging an empty one.
    canvas.Pen.Style = psClear;
    canvas.Brush.Style = bsClear;
    GPPolyligne(g, canvas, points, 3);
    GPPolygoneRempli(g, canvas, points, 3, 0, kHachurePleine);
    GPArc(g, canvas, {0, 0, 10, 10}, 0, 90);
    GPSecteurRempli(g, canvas, {0, 0, 10, 10}, 0, 90, 0, kHachurePleine);
    GPRectangle(g, canvas, {0, 0, 10, 10}, 0, kHachurePleine);
    EXPECT_TRUE(canvas.Appels().empty());
}

}  // namespace
}  // namespace vx
