#include <gtest/gtest.h>

#include "ui/drawing/texte/TexteCanvas.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/TexteGdi.h"

namespace vx {
namespace {

// Fixed metrics: 8 px per character, lines 16 px high.
std::vector<const TAppelCanvas*> TextOuts(const TCanvasEnregistreur& ACanvas) {
    std::vector<const TAppelCanvas*> t;
    for (const auto& a : ACanvas.Appels())
        if (a.Nom == "TextOut") t.push_back(&a);
    return t;
}

TEST(TexteCanvas, UnTexteCentreTropLargePartDeLaGaucheA3Pixels) {
    TCanvasEnregistreur canvas;
    // "abcde" is 40 wide: a rectangle of 38 is 2 pixels too narrow.
    DessinerTexteTransparent(canvas, {10, 0, 48, 16}, u"abcde", DT_CENTER);
    const auto t = TextOuts(canvas);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->Valeurs[0], 13);
    // Wide enough: centred.
    canvas.Vider();
    DessinerTexteTransparent(canvas, {0, 0, 60, 16}, u"abcde", DT_CENTER);
    EXPECT_EQ(TextOuts(canvas)[0]->Valeurs[0], 10);
}

TEST(TexteCanvas, LeFondResteCeQuIlEtait) {
    TCanvasEnregistreur canvas;
    canvas.FondOpaque = true;
    DessinerTexteTransparent(canvas, {0, 0, 60, 16}, u"abc", 0);
    EXPECT_TRUE(canvas.FondOpaque);
    canvas.FondOpaque = false;
    DessinerTexteTransparent(canvas, {0, 0, 60, 16}, u"abc", 0);
    EXPECT_FALSE(canvas.FondOpaque);
    canvas.Vider();
    DessinerTexteTransparent(canvas, {0, 0, 60, 16}, u"", 0);
    EXPECT_TRUE(canvas.Appels().empty());
}

TEST(TexteCanvas, UnBlocDeTroisLignesEstCentreOuCoupeEnLignesEntieres) {
    // Three words in a 5-character width: three lines of 16.
    TCanvasEnregistreur canvas;
    DessinerTexteTransparent(canvas, {0, 0, 40, 100}, u"aaaa bbbb cccc", DT_WORDBREAK | DT_VCENTER);
    auto t = TextOuts(canvas);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->Valeurs[1], 26);  // (100 - 48) div 2
    EXPECT_EQ(t[2]->Valeurs[1], 58);

    TRect r{0, 0, 40, 40};  // room for two lines and a half
    RectTexteCentreVerticalement(canvas, r, u"aaaa bbbb cccc", DT_WORDBREAK, 0);
    EXPECT_EQ(r, (TRect{0, 0, 40, 32}));
    r = {0, 10, 40, 50};
    RectTexteCentreVerticalement(canvas, r, u"aaaa bbbb cccc", DT_WORDBREAK, 2);
    EXPECT_EQ(r, (TRect{0, 12, 40, 44}));  // 36 high: two whole lines
    // Lower than one line: unchanged.
    r = {0, 0, 40, 10};
    RectTexteCentreVerticalement(canvas, r, u"aaaa bbbb cccc", DT_WORDBREAK, 0);
    EXPECT_EQ(r, (TRect{0, 0, 40, 10}));
}

TEST(TexteCanvas, RemplirPuisDecaler) {
    TCanvasEnregistreur canvas;
    RemplirEtDessinerTexte(canvas, {0, 0, 100, 20}, u"ab", DT_LEFT, 4, 2);
    const auto resume = canvas.Resume();
    ASSERT_EQ(resume.size(), 2u);
    EXPECT_EQ(resume[0], "FillRect(0,0,100,20)");
    EXPECT_EQ(TextOuts(canvas)[0]->Valeurs[0], 4);
    EXPECT_EQ(TextOuts(canvas)[0]->Valeurs[1], 2);
}

}  // namespace
}  // namespace vx
