// The canvas's own rules (text placement, background, state, clipping),
// checked on the recording canvas with its fixed metrics: 8 pixels a
// character, 16-pixel cells (ascent 13).

#include <gtest/gtest.h>

#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/GraphiquesLisses.h"
#include "ui/window/TexteGdi.h"

namespace vx {
namespace {

using Calls = std::vector<std::string>;

class CanvasEnregistreur : public ::testing::Test {
protected:
    // Without this each text could also record the fill of its background and blur the lists of
    // calls; the background test turns it back on.
    CanvasEnregistreur() { c.FondOpaque = false; }
    TCanvasEnregistreur c;
};

TEST_F(CanvasEnregistreur, AlignementDeTextOut) {
    // The anchor is (100, 50) and "abc" measures 24×16. Right alignment gives x = 100 - 24 = 76
    // and centring 100 - 12 = 88; bottom gives y = 50 - 16 = 34 and baseline 50 - 13 = 37.
    struct Cas {
        std::uint32_t Alignement;
        std::string Attendu;
    };
    for (const Cas& cas : {Cas{TA_TOP | TA_LEFT, "TextOut(100,50) \"abc\""},
                           Cas{TA_BOTTOM | TA_RIGHT, "TextOut(76,34) \"abc\""},
                           Cas{TA_BASELINE | TA_CENTER, "TextOut(88,37) \"abc\""},
                           Cas{TA_RIGHT, "TextOut(76,50) \"abc\""}}) {
        c.Vider();
        c.TextAlign = cas.Alignement;
        c.TextOut(100, 50, u"abc");
        EXPECT_EQ(c.Resume(), Calls{cas.Attendu}) << cas.Alignement;
    }
}

TEST_F(CanvasEnregistreur, TextOutALaPositionCourante) {
    c.TextAlign = TA_UPDATECP;
    c.MoveTo(10, 20);
    // Under TA_UPDATECP the coordinates passed are ignored: the text starts at the current
    // position and moves it by its width, 10 + 16 = 26, then 26 + 8 = 34.
    c.TextOut(0, 0, u"ab");
    c.TextOut(0, 0, u"c");
    EXPECT_EQ(c.PenPos, (TPoint{34, 20}));
    // Right-aligned: each text ends at the position, which moves leftwards.
    c.TextAlign = TA_UPDATECP | TA_RIGHT | TA_BOTTOM;
    // Sixteen pixels wide, so it starts at 34 - 16 = 18, which becomes the new position. TA_BOTTOM
    // lifts the drawn cell to 20 - 16 = 4 but leaves the position's y at 20.
    c.TextOut(0, 0, u"de");
    EXPECT_EQ(c.PenPos, (TPoint{18, 20}));
    EXPECT_EQ(c.Resume(),
              (Calls{"TextOut(10,20) \"ab\"", "TextOut(26,20) \"c\"", "TextOut(18,4) \"de\""}));
}

TEST_F(CanvasEnregistreur, FondDuTexteSelonLeModeEtLePinceau) {
    // The background needs both an opaque mode and a brush that is not clear. The first text has
    // both, and its cell, 5 + 16 = 21 on each axis, is filled before it is drawn; the next two
    // lack one each.
    c.FondOpaque = true;
    c.Brush.Color = clYellow;
    c.TextOut(5, 5, u"ab");
    c.Brush.Style = bsClear;
    c.TextOut(5, 5, u"ab");
    c.Brush.Style = bsSolid;
    c.FondOpaque = false;
    c.TextOut(5, 5, u"ab");
    EXPECT_EQ(c.Resume(), (Calls{"FillRect(5,5,21,21)", "TextOut(5,5) \"ab\"",
                                 "TextOut(5,5) \"ab\"", "TextOut(5,5) \"ab\""}));
    EXPECT_EQ(c.Appels()[0].CouleurPinceau, clYellow);
}

TEST_F(CanvasEnregistreur, DrawTextDessineSesLignesDansLeRectangle) {
    // Lines whose cells leave the rectangle are clipped to it.
    TRect r{10, 20, 42, 50};
    // The rectangle is 32 wide, four characters, so "aa bb" wraps. Three lines of 16 return 48
    // although the rectangle is 30 high. The first line fits; the second ends at 52, past the
    // bottom at 50, and carries the clip, as does the third.
    EXPECT_EQ(c.DrawText(u"aa bb\ncc", r, DT_WORDBREAK | DT_RIGHT), 48);
    EXPECT_EQ(c.Resume(), (Calls{"TextOut(26,20) \"aa\"", "TextOut(26,36,10,20,42,50) \"bb\"",
                                 "TextOut(26,52,10,20,42,50) \"cc\""}));
    c.Vider();
    // Four characters fit, three of which go to the dots, leaving one letter. DT_NOCLIP keeps the
    // clip out of the record.
    c.DrawText(u"abcdefghij", r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_EQ(c.Resume(), (Calls{"TextOut(10,20) \"a...\""}));
    // DT_CALCRECT only measures.
    c.Vider();
    TRect mesure{0, 0, 60, 0};
    // "Bonjour monde" needs 104 pixels and 60 are offered, so it takes two lines. The rectangle
    // shrinks to the longest one, 7 × 8 = 56.
    EXPECT_EQ(c.DrawText(u"Bonjour monde", mesure, DT_CALCRECT | DT_WORDBREAK), 32);
    EXPECT_EQ(mesure, (TRect{0, 0, 56, 32}));
    EXPECT_TRUE(c.Appels().empty());
}

TEST_F(CanvasEnregistreur, HaloPuisTexte) {
    c.Font.SetColor(clWhite);
    c.TextOutHalo(10, 10, u"a", clBlack);
    // Eight copies shifted by a pixel around the spot, then the text itself. The text must come
    // last or the halo would cover it.
    ASSERT_EQ(c.Appels().size(), 9u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(c.Appels()[i].CouleurPolice, clBlack);
    EXPECT_EQ(c.Appels()[8].EnTexte(), "TextOut(10,10) \"a\"");
    EXPECT_EQ(c.Appels()[8].CouleurPolice, clWhite);
    EXPECT_EQ(c.Appels()[0].EnTexte(), "TextOut(9,9) \"a\"");
    EXPECT_EQ(c.Font.Color(), clWhite);
}

TEST_F(CanvasEnregistreur, SauvegardeEtRestaurationDeLEtat) {
    c.Pen.Color = clRed;
    c.SetClipRect({0, 0, 50, 50});
    c.SaveDC();
    c.Pen.Color = clBlue;
    c.Font.SetHeight(-30);
    c.IntersectClipRect({10, 10, 100, 100});
    // The new clip is the overlap of both: left and top from the second rectangle, right and
    // bottom from the first.
    EXPECT_EQ(c.ClipRect(), (TRect{10, 10, 50, 50}));
    c.RestoreDC();
    EXPECT_EQ(c.Pen.Color, clRed);
    // The test never sets -11: it is the height the font had before SaveDC.
    EXPECT_EQ(c.Font.Height(), -11);
    EXPECT_EQ(c.ClipRect(), (TRect{0, 0, 50, 50}));
    c.RestoreDC();  // nothing saved: nothing changes
    EXPECT_EQ(c.Pen.Color, clRed);
}

TEST_F(CanvasEnregistreur, RectVisibleSelonLeClipEtLaRegion) {
    c.SetClipRect({0, 0, 100, 100});
    c.SetRegionPeinture({{0, 0, 10, 10}, {50, 50, 60, 60}});
    EXPECT_TRUE(c.RectVisible({5, 5, 20, 20}));
    // One column wide, it meets the second rectangle of the region in the single pixel (55, 50).
    EXPECT_TRUE(c.RectVisible({55, 0, 56, 51}));
    // Inside the clip and between the two rectangles, but touching neither: the region counts by
    // its parts, not by its bounding box.
    EXPECT_FALSE(c.RectVisible({20, 20, 40, 40}));
    // Right and bottom edges are outside.
    EXPECT_FALSE(c.RectVisible({10, 0, 50, 50}));
    EXPECT_FALSE(c.RectVisible({100, 100, 120, 120}));
    // An empty region means no restriction, not that nothing is visible.
    c.SetRegionPeinture({});
    EXPECT_TRUE(c.RectVisible({20, 20, 40, 40}));
}

TEST_F(CanvasEnregistreur, FormesEtFamilleLisse) {
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    const TPoint points[] = {{0, 0}, {5, 0}, {0, 5}};
    c.Polygon(points);
    c.ArcDirection = adClockwise;
    c.Pie({0, 0, 10, 10}, {10, 5}, {5, 0});
    TGPGraphics g(c);
    g.DrawLine(TGPPen{}, 0, 0, 10, 0);
    g.FillPie(TGPBrush{}, 0, 0, 20, 20, 0, 90);
    // MoveTo leaves no record of its own. The smooth shapes are recorded by their bounding box:
    // the line covers 11×1 pixels, its end included, and the quarter pie from 0 to 90 degrees lies
    // at the bottom right because those angles run clockwise from the east.
    EXPECT_EQ(c.Resume(),
              (Calls{"Line(1,2,3,4)", "Polygon(0,0,5,0,0,5)", "Pie(0,0,10,10,10,5,5,0,1)",
                     "CheminLisse.Tracer(0,0,11,1)", "CheminLisse.Remplir(10,10,20,20)"}));
    // Where LineTo ended; neither the closed shapes nor the smooth ones move the position.
    EXPECT_EQ(c.PenPos, (TPoint{3, 4}));
}

}  // namespace
}  // namespace vx
