/*
 * Checks text drawing and measuring, then the placing of rectangles and images. Most tests draw on
 * a recording canvas with fixed character metrics, so positions can be worked out by hand and
 * compared with both the returned rectangle and the logged TextOut calls. Tests that need real
 * fonts call PreparerPolices first and compare sizes only with each other or with limits. The last
 * test draws real text on a bitmap and inspects its pixels.
 */
#include <gtest/gtest.h>

#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/TexteGdi.h"

namespace vx {
namespace {

using namespace VXDrawText;

// The fixed-metrics font of the recording canvas: 8 px per character,
// lines 16 px high.
constexpr int kCar = 8, kLigne = 16;

// Filters the canvas log down to its text calls, in drawing order. The pointers refer to entries
// of that log, so they must be used before the canvas is cleared or drawn on again.
std::vector<const TAppelCanvas*> TextOuts(const TCanvasEnregistreur& ACanvas) {
    std::vector<const TAppelCanvas*> t;
    for (const auto& a : ACanvas.Appels())
        if (a.Nom == "TextOut") t.push_back(&a);
    return t;
}

// Alignments 1 and 3 give the same flags; they differ only in what X means, as the rectangle test
// further down shows. The last row also shows that the halo option leaves the flags alone.
TEST(DessinTexte, LesFlagsDeDrawText) {
    struct Cas {
        int Alignement;
        TDrawTextOptions Options;
        std::uint32_t Flags;
    };
    constexpr std::uint32_t ellipse = DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    const Cas cas[] = {
        {0, {}, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | ellipse},
        {1, {}, DT_RIGHT | DT_NOPREFIX | DT_WORDBREAK | ellipse},
        {2, {}, DT_CENTER | DT_NOPREFIX | DT_WORDBREAK | ellipse},
        {3, {}, DT_RIGHT | DT_NOPREFIX | DT_WORDBREAK | ellipse},
        {0, {dtoSingleLine}, DT_LEFT | DT_NOPREFIX | ellipse},
        {2, {dtoNoEllipsis}, DT_CENTER | DT_NOPREFIX | DT_WORDBREAK},
        {1, {dtoSingleLine, dtoNoEllipsis, dtoHalo}, DT_RIGHT | DT_NOPREFIX},
    };
    for (const auto& c : cas) {
        const std::uint32_t flags = FlagsDrawText(u"x", c.Alignement, c.Options);
        EXPECT_EQ(flags, c.Flags) << c.Alignement << " " << c.Options.Bits();
        // A single line is requested by leaving out DT_WORDBREAK; DT_SINGLELINE itself is not set
        // in any case of the table.
        EXPECT_EQ(flags & DT_SINGLELINE, 0u);
    }
    // The three options fill the three lowest bits, 1 + 2 + 4.
    EXPECT_EQ(TDrawTextOptions({dtoSingleLine, dtoNoEllipsis, dtoHalo}).Bits(), 7u);
}

TEST(DessinTexte, LesTextesTropLongsSontCoupes) {
    // 2500 lies between the two limits, so it is cut for a single line and left whole when
    // wrapping; 50000 exceeds both.
    const String long2500(2500, u'a'), long50000(50000, u'b');
    EXPECT_EQ(TexteTronque(long2500, {dtoSingleLine}).size(), 2000u);
    EXPECT_EQ(TexteTronque(long2500, {}).size(), 2500u);
    EXPECT_EQ(TexteTronque(long50000, {}).size(), 43679u);
    EXPECT_EQ(TexteTronque(String(1999, u'c'), {dtoSingleLine}).size(), 1999u);

    // What is drawn is the cut text: one line, 2000 characters at most.
    TCanvasEnregistreur canvas;
    // At 8 px each, 2500 characters need 20000 px and fit easily in this width, so only the length
    // limit can shorten the text.
    DessinerTexteAligneDansRect(canvas, {0, 0, 100000, 20}, long2500, taLeftJustify,
                                {dtoSingleLine, dtoNoEllipsis}, clNone);
    const auto t = TextOuts(canvas);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->Texte.size(), 2000u);
}

TEST(DessinTexte, UnTexteVideOuUneLargeurNegativeNeDessinentRien) {
    TCanvasEnregistreur canvas;
    // Nothing drawn is reported as an empty rectangle at the starting point, so a caller can still
    // read a position from it.
    EXPECT_EQ(DessinerTexte(canvas, 5, 6, 100, 0, u"", 0, {}, {}, clNone), (TRect{5, 6, 5, 6}));
    // Only a negative width suppresses the text. Zero means no width limit, as the cases with
    // Largeur 0 in the next test show.
    EXPECT_EQ(DessinerTexte(canvas, 5, 6, -1, 0, u"abc", 0, {}, {}, clNone), (TRect{5, 6, 5, 6}));
    EXPECT_TRUE(canvas.Appels().empty());
}

// With a width, the text is placed inside X..X + Largeur: right gives 10 + 100 - 24 = 86, centred
// gives 10 + (100 - 24) / 2 = 48. With width 0, alignment 1 starts at X, whereas alignment 3 takes
// X as the right edge and starts at 100 - 24 = 76.
TEST(DessinTexte, LeRectangleOccupeSelonLAlignement) {
    struct Cas {
        int Alignement, X, Largeur;
        TRect Attendu;
    };
    // "abc" is 24 wide, one line high.
    const Cas cas[] = {
        {0, 10, 100, {10, 0, 34, kLigne}}, {1, 10, 100, {86, 0, 110, kLigne}},
        {1, 10, 0, {10, 0, 34, kLigne}},   {2, 10, 100, {48, 0, 72, kLigne}},
        {3, 100, 0, {76, 0, 100, kLigne}},
    };
    for (const auto& c : cas) {
        TCanvasEnregistreur canvas;
        EXPECT_EQ(
            DessinerTexteAuPoint(canvas, c.X, 0, c.Largeur, u"abc", c.Alignement, {}, {}, clNone),
            c.Attendu)
            << c.Alignement;
        const auto t = TextOuts(canvas);
        ASSERT_EQ(t.size(), 1u);
        // The logged x must match the returned rectangle, so the result describes where the text
        // really went.
        EXPECT_EQ(t[0]->Valeurs[0], c.Attendu.Left) << c.Alignement;
    }
}

TEST(DessinTexte, PlusieursLignesSontDessineesEnLignesEntieres) {
    // Three words in a 5-character width: three lines; 2.5 lines of height
    // give a drawing rectangle of two lines.
    TCanvasEnregistreur canvas;
    // The width is 40 px: "aaaa" takes 32 but two words with their blank take 72, so each word
    // gets its own line. The height is also 40 px, of which only 32 hold whole lines.
    DessinerTexte(canvas, 0, 0, 5 * kCar, kLigne * 5 / 2, u"aaaa bbbb cccc", 0, {}, {dtoNoEllipsis},
                  clNone);
    // The lowest pixel row any line shows (a line may be recorded clipped
    // to nothing).
    int basVisible = 0;
    for (const auto* t : TextOuts(canvas)) {
        const int haut = t->Valeurs[1];
        int bas = haut + kLigne;
        // A call logged with six values carries a clipping rectangle, whose bottom edge comes
        // last.
        if (t->Valeurs.size() == 6) bas = std::min(bas, t->Valeurs[5]);
        // A line clipped to nothing ends at or above its own top and must not count as visible.
        if (bas > haut) basVisible = std::max(basVisible, bas);
    }
    EXPECT_EQ(basVisible, 2 * kLigne);
}

TEST(DessinTexte, UnTexteTropLargeCommenceAGaucheAvecSonEllipse) {
    // The text is 80 px wide in a 40 px box. Plain right alignment would start it at 50 - 80 = -30
    // and hide its beginning, so all three alignments have to start at the left edge.
    for (const TAlignment a : {taLeftJustify, taRightJustify, taCenter}) {
        TCanvasEnregistreur canvas;
        const TRect r = DessinerTexteAligneDansRect(canvas, {10, 0, 50, 20}, u"abcdefghij", a,
                                                    {dtoSingleLine}, clNone);
        EXPECT_EQ(r.Left, 10) << int(a);
        EXPECT_EQ(r.Right, 50) << int(a);
        const auto t = TextOuts(canvas);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->Valeurs[0], 10);
        // Five characters fit in 40 px, such as two letters and the three dots. With fewer than
        // three characters the subtraction would wrap and substr would throw.
        EXPECT_EQ(t[0]->Texte.substr(t[0]->Texte.size() - 3), u"...");
    }
}

TEST(DessinTexte, UnTexteCourtEstCentreVerticalementEtAligne) {
    struct Cas {
        TAlignment Alignement;
        // The expected left edge: 0, then 100 - 16 = 84, then (100 - 16) / 2 = 42.
        int Gauche;
    };
    // "ab" (16 wide) in 100 × 30: 7 px from the top.
    const Cas cas[] = {{taLeftJustify, 0}, {taRightJustify, 84}, {taCenter, 42}};
    for (const auto& c : cas) {
        TCanvasEnregistreur canvas;
        const TRect r =
            DessinerTexteAligneDansRect(canvas, {0, 0, 100, 30}, u"ab", c.Alignement, {}, clNone);
        EXPECT_EQ(r, (TRect{c.Gauche, 7, c.Gauche + 16, 7 + kLigne})) << int(c.Alignement);
    }
}

TEST(DessinTexte, LeHaloPrendLaCouleurLisibleQuandAucuneNEstDonnee) {
    TCanvasEnregistreur canvas;
    canvas.Font.SetColor(clWhite);
    // With clNone as the halo colour, the contrast of the font colour decides: white text gets a
    // black halo.
    DessinerTexteHalo(canvas, {20, 20, 100, 40}, u"x", DT_LEFT, {dtoHalo}, clNone);
    const auto t = TextOuts(canvas);
    // Eight copies shifted by one pixel come first and the text itself last, so the halo cannot
    // cover it. The order of the shifts is fixed too.
    ASSERT_EQ(t.size(), 9u);
    const int decalages[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                 {-1, 0},  {-1, 1}, {0, 1},  {1, 1}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t[i]->CouleurPolice, clBlack);
        EXPECT_EQ(t[i]->Valeurs[0], 20 + decalages[i][0]);
        EXPECT_EQ(t[i]->Valeurs[1], 20 + decalages[i][1]);
    }
    EXPECT_EQ(t[8]->CouleurPolice, clWhite);
    EXPECT_EQ(canvas.Font.Color(), clWhite);  // the font colour is given back

    // Clearing the log ends the life of the entries t points to, so the second halo is read
    // through a new list.
    canvas.Vider();
    DessinerTexteHalo(canvas, {0, 0, 100, 20}, u"x", DT_LEFT, {dtoHalo}, clRed);
    EXPECT_EQ(TextOuts(canvas)[0]->CouleurPolice, clRed);
}

TEST(DessinTexte, LaMesureEnPositionNeDessineRien) {
    TCanvasEnregistreur canvas;
    // The blank makes four characters, 32 px. Adding the halo pixel on each side gives left 3 - 1
    // = 2, top 4 - 1 = 3, right 3 + 32 + 1 = 36 and bottom 4 + 16 + 1 = 21.
    const TRect r =
        DessinerTexteEnPosition(canvas, 3, 4, 0, u"abc", 0, {fsItalic}, {dtoSingleLine, dtoHalo});
    // Italic: a blank is added before measuring (one line keeps it); the
    // halo adds a pixel around.
    EXPECT_EQ(r, (TRect{2, 3, 3 + 4 * kCar + 1, 4 + kLigne + 1}));
    // Measuring has a side effect: the requested style stays on the canvas font afterwards.
    EXPECT_TRUE(canvas.Font.Style().Contient(fsItalic));
    EXPECT_TRUE(canvas.Appels().empty());
}

TEST(DessinTexte, LEncreDUnBlancEstSonEtendue) {
    TCanvasEnregistreur canvas;
    TSize taille{-1, -1};
    TPoint origine{-1, -1};
    // False means there is no ink, but both outputs are still filled in, here with the full cell
    // and a zero origin.
    EXPECT_FALSE(MesurerEncreTexte(canvas, u" ", taille, origine));
    EXPECT_EQ(taille, (TSize{kCar, kLigne}));
    EXPECT_EQ(origine, (TPoint{0, 0}));
    // A visible character: its ink, from the internal leading to the baseline.
    EXPECT_TRUE(MesurerEncreTexte(canvas, u"A", taille, origine));
    EXPECT_EQ(taille, (TSize{kCar, 10}));
    EXPECT_EQ(origine, (TPoint{0, 3}));
}

TEST(DessinTexte, AjusterLaHauteurDePoliceNeDescendPasSous3) {
    tests::PreparerPolices();
    TBitmap b(10, 10);
    b.Canvas().Font.SetName(u"Arial");
    // The size goes in as the limit. A width of 2000 is no constraint, so the font simply takes
    // the full height of 20.
    TSize taille{2000, 20};
    EXPECT_TRUE(AjusterHauteurPolice(b.Canvas(), taille, u"Texte"));
    EXPECT_EQ(b.Canvas().Font.Height(), 20);

    // The size is passed by reference, so it is set again before each call instead of reusing what
    // the previous one left.
    taille = {60, 40};
    EXPECT_TRUE(AjusterHauteurPolice(b.Canvas(), taille, u"Un texte assez long"));
    EXPECT_LE(taille.cx, 60);
    EXPECT_LT(b.Canvas().Font.Height(), 40);
    EXPECT_GE(b.Canvas().Font.Height(), 3);

    // No height makes this text fit in 2 px. The search stops at 3, reports failure and leaves the
    // font at that height.
    taille = {2, 20};
    EXPECT_FALSE(AjusterHauteurPolice(b.Canvas(), taille, u"Beaucoup trop long pour 2 pixels"));
    EXPECT_EQ(b.Canvas().Font.Height(), 3);
}

TEST(DessinTexte, LaTailleDUnTexteSuitLaResolution) {
    tests::PreparerPolices();
    TFont police;
    police.SetName(u"Arial");
    police.SetSize(8);
    // Real font metrics vary, so the sizes at 96 and 144 dpi are compared with each other instead
    // of with fixed numbers.
    const TSize a96 = TaillePoliceSelonDPI(&police, u"Mesure", 96);
    const TSize a144 = TaillePoliceSelonDPI(&police, u"Mesure", 144);
    EXPECT_GT(a144.cy, a96.cy);
    EXPECT_GT(a144.cx, a96.cx);
    EXPECT_EQ(TaillePoliceSelonDPI(nullptr, u"x", 96), (TSize{}));
    // A rectangle one pixel wide is narrower than either word, so the text breaks at the blank and
    // the height must be exactly two lines.
    const TSize deuxLignes =
        TailleTexteSelonDPI(&police, u"un deux", {0, 0, 1, 0}, DT_WORDBREAK, 96);
    EXPECT_EQ(deuxLignes.cy, 2 * a96.cy);
}

TEST(TypesDessin, AlignerUnRectangle) {
    const TRect r{0, 0, 15, 15};
    EXPECT_EQ(AlignerRect(10, 10, r, taCenter, vaCenter), (TRect{2, 2, 13, 12}));
    EXPECT_EQ(AlignerRect(10, 4, r, taLeftJustify, vaTop), (TRect{0, 0, 10, 4}));
    // Right and bottom alignment measure from the far edges: 15 - 10 = 5 and 15 - 4 = 11.
    EXPECT_EQ(AlignerRect(10, 4, r, taRightJustify, vaBottom), (TRect{5, 11, 15, 15}));
}

TEST(TypesDessin, AjusterUneImageSansLAgrandir) {
    TBitmap large(200, 100), petite(50, 50);
    TRect image;
    // The 200 × 100 image is halved to 100 × 50 to fit. The 50 × 50 one already fits, keeps its
    // size and leaves 25 px on each side when centred.
    EXPECT_TRUE(CalculerRectAjuste({0, 0, 100, 100}, &large, taLeftJustify, vaTop, image));
    EXPECT_EQ(image, (TRect{0, 0, 100, 50}));
    EXPECT_TRUE(CalculerRectAjuste({0, 0, 100, 100}, &petite, taCenter, vaCenter, image));
    EXPECT_EQ(image, (TRect{25, 25, 75, 75}));
    // On failure the output is still assigned: it keeps the left, top and bottom of the area but
    // has no width, so it is empty.
    EXPECT_FALSE(CalculerRectAjuste({0, 0, 0, 100}, &petite, taCenter, vaCenter, image));
    EXPECT_EQ(image, (TRect{0, 0, 0, 100}));
    EXPECT_FALSE(CalculerRectAjuste({3, 4, 100, 100}, nullptr, taCenter, vaCenter, image));
    EXPECT_EQ(image, (TRect{3, 4, 3, 100}));

    TCanvasEnregistreur canvas;
    DessinerGraphicAjuste(canvas, {0, 0, 100, 100}, &petite, taLeftJustify, vaTop);
    DessinerGraphicAjuste(canvas, {0, 0, 100, 100}, &large, taLeftJustify, vaTop);
    ASSERT_EQ(canvas.Appels().size(), 2u);
    // Unscaled: the whole 50 × 50 source into 50 × 50; then shrunk.
    EXPECT_EQ(canvas.Resume()[0].substr(0, 20), "Image(0,0,50,50,0,0,");
    EXPECT_EQ(canvas.Resume()[1].substr(0, 20), "Image(0,0,100,50,0,0");
}

TEST(TypesDessin, TaillesPairesEtImpaires) {
    // The flag picks the direction, true for up and false for down; a number that already has the
    // right parity is returned unchanged.
    EXPECT_EQ(TailleImpaire(8, true), 9);
    EXPECT_EQ(TailleImpaire(8, false), 7);
    EXPECT_EQ(TailleImpaire(7, false), 7);
    EXPECT_EQ(TaillePaire(7, false), 6);
    EXPECT_EQ(TaillePaire(7, true), 8);
    EXPECT_EQ(TaillePaire(6, true), 6);
    // In C++ -3 % 2 is -1, so a test for a remainder equal to 1 would miss negative odd numbers.
    EXPECT_TRUE(EstImpair(-3));
    EXPECT_TRUE(EstPair(0));
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Real text with its halo on a grey ground, checked by pixel and saved for
// review: the halo surrounds the text and nothing leaves the rectangle.
TEST(DessinTexte, PlancheDuHalo) {
    tests::PreparerPolices();
    TBitmap b(160, 40);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clGray;
    c.Brush.Style = bsSolid;
    c.FillRect({0, 0, 160, 40});
    c.Font.SetName(u"Arial");
    // A negative height sets the character height without the internal leading; a positive one
    // would set the whole cell.
    c.Font.SetHeight(-16);
    c.Font.SetColor(clWhite);
    const TRect zone{10, 5, 150, 35};
    const TRect r =
        VXDrawText::DessinerTexteAligneDansRect(c, zone, u"Halo", taCenter, {dtoHalo}, clNone);
    int blancs = 0, noirs = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) {
            const TColor p = c.Pixel(x, y);
            // The returned rectangle is widened by one pixel on each side, the reach of the halo.
            // Beyond that the ground must be untouched grey.
            const bool dedans =
                x >= r.Left - 1 && x < r.Right + 1 && y >= r.Top - 1 && y < r.Bottom + 1;
            if (p == clWhite) ++blancs;
            // Only exact black and white are counted, so blended pixels on smoothed edges fall in
            // neither total.
            if (p == clBlack) ++noirs;
            if (!dedans) {
                EXPECT_EQ(p, clGray) << x << "," << y;
            }
        }
    EXPECT_GT(blancs, 20);
    EXPECT_GT(noirs, blancs);  // the black halo rings every white stroke
    // The checks above do not stop the test, so the picture is saved even when one of them fails.
    tests::SauverPourRevue(b.Image(), "PlancheHalo");
}

}  // namespace
}  // namespace vx
