/*
 * Checks the text, frame and image drawing helpers of TDessinImp, and the debug zones of
 * TTraceDebug. Most layout tests draw on a recording canvas with fixed character sizes, so lines
 * and coordinates can be worked out by hand and compared exactly. The others draw with Qt into an
 * image and look at its pixels or at measured text widths. Several tests also check the canvas
 * state after a call, because some helpers restore the font, pen or brush and others deliberately
 * leave it changed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "foundation/text/Utf.h"
#include "printing/dessin/ConvertisseurUnites.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/ImpressionDebug.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/CanvasQt.h"

namespace vx {
namespace {

// The recording canvas measures every character 8 pixels wide, characters
// 13 pixels high (a 16-pixel cell with 3 of internal leading).
constexpr int kCar = 8;

// Splits on spaces with a fresh canvas and checks that the call succeeds, so the tests below deal
// only with the lines. ACouper tells whether a word wider than the line goes on over the next
// ones.
std::vector<String> Decomposer(StringView ATexte, int ALargeur, bool ACouper) {
    TCanvasEnregistreur canvas;
    std::vector<String> lignes;
    EXPECT_TRUE(TDessinImp::DecomposerTexte(canvas, ATexte, ALargeur, u" ", &lignes, ACouper));
    return lignes;
}

TEST(DessinImpTest, CouperTexte) {
    TCanvasEnregistreur canvas;
    struct Cas {
        int Largeur;
        const char16_t* Texte;
        const char16_t* Attendu;
    };
    // The marker's width comes out of the room available. With 5 characters, 3 go to the marker
    // and "ab" remains; 4 characters and 7 pixels hold only 4 whole characters, so "a..." remains.
    // With room for 2 the marker is still written whole, wider than the limit.
    for (const Cas& c :
         {Cas{6 * kCar, u"abcdef", u"abcdef"},  // fits: no marker
          Cas{5 * kCar, u"abcdef", u"ab..."}, Cas{4 * kCar + 7, u"abcdefghij", u"a..."},
          Cas{3 * kCar, u"abcdefghij", u"..."},
          Cas{2 * kCar, u"abcdefghij", u"..."}}) {  // the marker alone
        EXPECT_EQ(TDessinImp::CouperTexte(canvas, c.Largeur, c.Texte, u"..."), c.Attendu)
            << c.Largeur;
    }
}

TEST(DessinImpTest, DecomposerAuxSeparateurs) {
    // "aa bb" is exactly 40 pixels, the width given: a line that just fits is not broken.
    EXPECT_EQ(Decomposer(u"aa bb cc dd", 5 * kCar, false),
              (std::vector<String>{u"aa bb", u"cc dd"}));
    EXPECT_EQ(Decomposer(u"  un  ", 5 * kCar, false), (std::vector<String>{u"un"}));
    // An empty text gives one empty line, not an empty list; this is what keeps blank paragraphs
    // in the text.
    EXPECT_EQ(Decomposer(u"", 5 * kCar, false), (std::vector<String>{u""}));
}

TEST(DessinImpTest, UnMotTropLargeEstCoupeOuContinue) {
    // Without cut-off: what fits plus one character, so that the drawn line
    // overflows and gets the marker; the rest is dropped.
    EXPECT_EQ(Decomposer(u"abcdefghij", 5 * kCar, false), (std::vector<String>{u"abcdef"}));
    // With cut-off the word goes on over the next lines.
    EXPECT_EQ(Decomposer(u"abcdefghij", 5 * kCar, true), (std::vector<String>{u"abcde", u"fghij"}));
    EXPECT_EQ(Decomposer(u"xy abcdefghij z", 5 * kCar, true),
              (std::vector<String>{u"xy", u"abcde", u"fghij", u"z"}));
}

TEST(DessinImpTest, UnMotBeaucoupTropLargeNePerdRienQuandIlContinue) {
    // Far wider than four lines: the word is halved before it is cut, and
    // the halves taken off must still be printed.
    String mot;
    // The letters run in sequence, so a piece lost, repeated or out of order would show once the
    // lines are joined again. At 400 pixels the word is ten times the width of a line.
    for (int i = 0; i < 50; ++i) mot += static_cast<Char>(u'a' + i % 26);
    const auto lignes = Decomposer(mot, 5 * kCar, true);
    String recolle;
    for (const String& ligne : lignes) {
        EXPECT_LE(static_cast<int>(ligne.size()) * kCar, 5 * kCar) << Utf16VersUtf8(ligne);
        recolle += ligne;
    }
    EXPECT_EQ(recolle, mot);
}

TEST(DessinImpTest, DecomposerParagraphes) {
    TCanvasEnregistreur canvas;
    std::vector<String> lignes;
    EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(canvas, u"aa bb cc\r\n\r\ndd",
                                                             5 * kCar, u" ", &lignes, false));
    // The empty paragraph between the two line breaks keeps its own line.
    EXPECT_EQ(lignes, (std::vector<String>{u"aa bb", u"cc", u"", u"dd"}));
    // Without a list to fill, the call returns false.
    EXPECT_FALSE(TDessinImp::DecomposerTexte(canvas, u"aa", 40, u" ", nullptr, false));
}

TEST(DessinImpTest, MultiligneTropBasNeDessineRien) {
    TCanvasEnregistreur canvas;
    // The rectangle is 12 pixels high and one line needs 13, so the call returns false and leaves
    // the canvas untouched.
    EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(canvas, TRect{0, 0, 100, 12}, u"texte",
                                                   taLeftJustify, taLeftJustify, 0, u" ", u"...",
                                                   false));
    EXPECT_TRUE(canvas.Appels().empty());
}

TEST(DessinImpTest, MultiligneEnHautEnBasEtAuCentre) {
    struct Cas {
        TAlignment Vertical;
        std::vector<int> Y;  // of each TextOut
    };
    // Lines are 13 + 2 = 15 high; each is centred in its band (16-pixel cell).
    for (const Cas& c :
         {Cas{taLeftJustify, {0, 14}}, Cas{taRightJustify, {69, 84}}, Cas{taCenter, {34, 49}}}) {
        TCanvasEnregistreur canvas;
        EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(canvas, TRect{0, 0, 40, 100}, u"aa bb cc",
                                                      taLeftJustify, c.Vertical, 2, u" ", u"...",
                                                      false));
        const auto textes = canvas.Appels("TextOut");
        ASSERT_EQ(textes.size(), c.Y.size());
        // The expected Y is (top + bottom - 16) / 2 of each band, cut to a whole number. At the
        // bottom, two lines take 30 of the 100 pixels, so the bands start at 70 and 85: (70 + 85 -
        // 16) / 2 gives 69 and (85 + 100 - 16) / 2 gives 84. Centred, they start at 35 and 50,
        // giving 34 and 49.
        for (std::size_t i = 0; i < textes.size(); ++i) {
            EXPECT_EQ(textes[i].Valeurs[1], c.Y[i]) << int(c.Vertical) << " line " << i;
        }
        EXPECT_EQ(textes[0].Texte, u"aa bb");
        EXPECT_EQ(textes[1].Texte, u"cc");
    }
}

TEST(DessinImpTest, LaDerniereLigneVisibleAnnonceLaSuite) {
    TCanvasEnregistreur canvas;
    // Room for two lines of three: the second shows it is cut.
    EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(canvas, TRect{0, 0, 40, 30}, u"aa bb cc dd ee",
                                                  taLeftJustify, taLeftJustify, 0, u" ", u"...",
                                                  false));
    // With 13-pixel lines and no spacing, two take 26 of the 30 pixels and a third would need 39.
    // The second line, "cc dd", already fills the width, so it is shortened to make room for the
    // marker.
    const auto textes = canvas.Appels("TextOut");
    ASSERT_EQ(textes.size(), 2U);
    EXPECT_EQ(textes[0].Texte, u"aa bb");
    EXPECT_EQ(textes[1].Texte, u"cc...");
}

TEST(DessinImpTest, EcrireTexteSeloneLAlignement) {
    struct Cas {
        TAlignment Horiz, Vert;
        int X, Y;
    };
    // "abc" is 24 × 16 in a 100 × 40 rectangle at (10, 20).
    for (const Cas& c :
         {Cas{taLeftJustify, taLeftJustify, 10, 20}, Cas{taRightJustify, taRightJustify, 86, 44},
          Cas{taCenter, taCenter, 48, 32}}) {
        TCanvasEnregistreur canvas;
        // A solid brush would make text fill its background. It is set beforehand so that the test
        // can see both that no cell is filled and that the style comes back.
        canvas.Brush.Style = bsSolid;
        TDessinImp::EcrireTexte(canvas, TRect{10, 20, 110, 60}, u"abc", c.Horiz, c.Vert, false,
                                u"");
        const auto textes = canvas.Appels("TextOut");
        ASSERT_EQ(textes.size(), 1U);
        // Right and bottom: 110 - 24 = 86 and 60 - 16 = 44. Centred: 10 + (100 - 24) / 2 = 48 and
        // 20 + (40 - 16) / 2 = 32.
        EXPECT_EQ(textes[0].Valeurs[0], c.X);
        EXPECT_EQ(textes[0].Valeurs[1], c.Y);
        EXPECT_EQ(canvas.Brush.Style, bsSolid);  // restored
        // Written over what is there: no text cell filled.
        EXPECT_TRUE(canvas.Appels("FillRect").empty());
    }
}

TEST(DessinImpTest, EncadrerRect) {
    TCanvasEnregistreur cadre;
    // The full frame already includes the top side, so asking for both draws four lines, not five.
    TDessinImp::EncadrerRect(cadre, TRect{1, 2, 30, 40},
                             TypeTraitsCellule{impTraitCadre, impTraitHaut});
    EXPECT_EQ(cadre.Resume(), (std::vector<std::string>{"Line(1,2,30,2)", "Line(30,2,30,40)",
                                                        "Line(30,40,1,40)", "Line(1,40,1,2)"}));
    TCanvasEnregistreur cotes;
    // Without the full frame, only the sides asked for are drawn, in the same order and direction
    // as in the frame.
    TDessinImp::EncadrerRect(cotes, TRect{1, 2, 30, 40},
                             TypeTraitsCellule{impTraitGauche, impTraitHaut});
    EXPECT_EQ(cotes.Resume(), (std::vector<std::string>{"Line(1,2,30,2)", "Line(1,40,1,2)"}));
}

TEST(DessinImpTest, ReduireRect) {
    // The rectangle shrinks about its centre. For a height of 50 at 0.5, the margin is 12.5, cut
    // to 12 on both sides, which leaves 12 to 38.
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 100, 50}, 0.5), (TRect{25, 12, 75, 38}));
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 10, 10}, 1.0), (TRect{0, 0, 10, 10}));
    // A rate above 1 enlarges: the margin is 10 x (1 - 3) / 2 = -10, so each side moves outwards
    // by 10.
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 10, 10}, 3.0), (TRect{-10, -10, 20, 20}));
    // A negative rate would turn it inside out: it collapses on its corner.
    EXPECT_EQ(TDessinImp::ReduireRect(TRect{0, 0, 10, 10}, -1.0), (TRect{10, 10, 10, 10}));
}

TEST(DessinImpTest, FixerPoliceEnPointsDeLaCible) {
    TConvertisseurUnitesImp conv(ghcManuel);
    // FixerPolice reads the resolution from this global pointer, so it must be set before the
    // call.
    ConvertisseurUnitesCourant = &conv;
    TFont police(96);
    TDessinImp::FixerPolice(police, u"Arial", 12);
    // Reset ahead of the assertions, because the pointer refers to a local that dies with the
    // test.
    ConvertisseurUnitesCourant = nullptr;
    EXPECT_EQ(police.Name(), u"Arial");
    // The font was created at 96 ppi, yet the height follows the converter: 12 / 72 x 600 = 100,
    // negative as for a character height without internal leading.
    EXPECT_EQ(police.Height(), -100);  // 12 points at 600 ppi
}

// Tests that write with Qt need the fonts prepared first, since their results depend on real text
// measurements.
class DessinImpQtTest : public ::testing::Test {
protected:
    void SetUp() override { tests::PreparerPolices(); }
};

TEST_F(DessinImpQtTest, ImageEnNiveauxDeGris) {
    struct Cas {
        TColor Couleur;
        int Gris;
    };
    // The expected greys agree with weights of 30, 59 and 11 percent: 3 + 118 + 3.3 = 124.3 gives
    // 124, and pure blue, 28.05, gives 28.
    const std::vector<Cas> cas{{RGB(10, 200, 30), 124},
                               {RGB(0, 0, 255), 28},
                               {RGB(255, 255, 255), 255},
                               {RGB(0, 0, 0), 0}};
    TBitmap source(static_cast<int>(cas.size()), 1);
    for (std::size_t i = 0; i < cas.size(); ++i) {
        source.Canvas().SetPixel(static_cast<int>(i), 0, cas[i].Couleur);
    }
    for (const bool gris : {true, false}) {
        QImage cible(static_cast<int>(cas.size()), 1, QImage::Format_RGB32);
        // Magenta is in none of the cases, so a pixel left undrawn cannot pass for a right one.
        cible.fill(Qt::magenta);
        {
            // The canvas lives in an inner block so that painting has ended before the pixels are
            // read.
            TCanvasQt canvas(&cible);
            TDessinImp::DessinerImageSurCanvas(canvas, TRect{0, 0, int(cas.size()), 1}, &source,
                                               gris, clWhite);
        }
        for (std::size_t i = 0; i < cas.size(); ++i) {
            const QRgb p = cible.pixel(static_cast<int>(i), 0);
            if (gris) {
                EXPECT_EQ(qRed(p), cas[i].Gris) << i;
                EXPECT_EQ(qGreen(p), cas[i].Gris) << i;
                EXPECT_EQ(qBlue(p), cas[i].Gris) << i;
            } else {
                EXPECT_EQ(CouleurDepuisQRgb(p), cas[i].Couleur) << i;
            }
        }
    }
}

TEST_F(DessinImpQtTest, SansImageRienNEstDessine) {
    QImage cible(4, 4, QImage::Format_RGB32);
    cible.fill(Qt::magenta);
    TCanvasQt canvas(&cible);
    TDessinImp::DessinerImageSurCanvas(canvas, TRect{0, 0, 4, 4}, nullptr, true, clWhite);
    // Ends the painting on the image before its pixel is read.
    canvas.Detacher();
    EXPECT_EQ(cible.pixel(1, 1), QColor(Qt::magenta).rgb());
}

TEST_F(DessinImpQtTest, CalculerTaillePoliceFaitTenirLeTexte) {
    QImage cible(300, 100, QImage::Format_RGB32);
    TCanvasQt canvas(&cible);
    canvas.Font.SetName(u"Arial");
    canvas.Font.SetHeight(-40);
    const TRect rect{0, 0, 120, 30};
    // The result is a positive height and the canvas font is left as it was; the caller applies it
    // with a minus sign, as the test does below to measure the text.
    const int hauteur = TDessinImp::CalculerTaillePolice(canvas, rect, u"Un texte assez long");
    EXPECT_EQ(canvas.Font.Height(), -40);  // restored
    ASSERT_GT(hauteur, 0);
    EXPECT_LE(hauteur, 30);
    canvas.Font.SetHeight(-hauteur);
    EXPECT_LE(canvas.TextWidth(u"Un texte assez long"), rect.Largeur());
    canvas.Font.SetHeight(-40);
    // A rectangle without width can hold no text, and the answer is 0, which a caller must not
    // take for a usable height.
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(canvas, TRect{0, 0, 0, 30}, u"x"), 0);
}

TEST_F(DessinImpQtTest, TextesCoupesEtRepartisDansUneImage) {
    QImage image(260, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TRect zone{10, 10, 250, 100};
    {
        TCanvasQt canvas(&image);
        canvas.Font.SetName(u"Arial");
        canvas.Font.SetHeight(-14);
        canvas.Font.SetColor(clBlack);
        EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(
            canvas, zone,
            u"Une note répartie sur plusieurs lignes, coupée quand elle déborde du cadre prévu "
            u"pour elle",
            taLeftJustify, taLeftJustify, 2, u" ", u"...", false));
        TDessinImp::EcrireTexte(canvas, TRect{10, 110, 120, 130},
                                u"Un libellé bien trop long pour sa place", taLeftJustify, taCenter,
                                true, u"...");
    }
    tests::SauverPourRevue(image, "textes-impression");
    int encreDedans = 0, encreDehors = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only dark pixels count as ink, so the pale edges left by smoothing are ignored.
            if (qGray(image.pixel(x, y)) > 128) continue;
            const bool dedans = zone.Contient({x, y}) || TRect{10, 110, 120, 130}.Contient({x, y});
            (dedans ? encreDedans : encreDehors)++;
        }
    }
    // Some ink is required inside; otherwise a blank image would pass the check that nothing is
    // drawn outside the two rectangles.
    EXPECT_GT(encreDedans, 200);
    EXPECT_EQ(encreDehors, 0);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(ImpressionDebugTest, ZoneEnPointillesEtLegende) {
    TCanvasEnregistreur canvas;
    // Pen and font get values other than those used for the zone, so that a setting not put back
    // would be noticed.
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Font.SetSize(9);
    TTraceDebug::TraceZone(canvas, TRect{10, 10, 200, 60}, clRed, u"Zone");
    const auto cadres = canvas.Appels("Rectangle");
    ASSERT_EQ(cadres.size(), 1U);
    EXPECT_EQ(cadres[0].Valeurs, (std::vector<int>{10, 10, 200, 60}));
    EXPECT_EQ(cadres[0].CouleurPlume, clRed);
    const auto textes = canvas.Appels("TextOut");
    ASSERT_EQ(textes.size(), 1U);
    EXPECT_EQ(textes[0].Texte, u"Zone");
    EXPECT_EQ(textes[0].CouleurPolice, clRed);
    // Pen and font as they were.
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Font.Size(), 9);
}

TEST_F(DessinImpQtTest, TextesDroiteEtGaucheSurUneLigne) {
    QImage cible(200, 30, QImage::Format_RGB32);
    TCanvasQt canvas(&cible);
    canvas.Font.SetName(u"Arial");
    canvas.Font.SetHeight(-20);
    const TRect rect{0, 0, 200, 30};
    const int avant = TDessinImp::HauteurCaracteres(canvas);
    // The 4 is the smallest character height that the reduction may reach, checked below.
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(canvas, rect, u"Page 12 / 40",
                                                  u"Établissement Jean Moulin, Lyon", 4, taCenter);
    // Both did not fit: the font was made smaller, and stays so.
    EXPECT_LT(TDessinImp::HauteurCaracteres(canvas), avant);
    EXPECT_GE(TDessinImp::HauteurCaracteres(canvas), 4);
    // Both texts and a space between them must share the line; 2 pixels of tolerance are allowed
    // on the measured widths.
    EXPECT_LE(canvas.TextWidth(u"Page 12 / 40") +
                  canvas.TextWidth(u"Établissement Jean Moulin, Lyon") + canvas.TextWidth(u" "),
              rect.Largeur() + 2);
}

TEST_F(DessinImpQtTest, TexteAjusteRemetLaPolice) {
    QImage cible(200, 30, QImage::Format_RGB32);
    cible.fill(Qt::white);
    TCanvasQt canvas(&cible);
    canvas.Font.SetName(u"Arial");
    canvas.Font.SetHeight(-40);
    canvas.Font.SetColor(clBlack);
    TDessinImp::EcrireTexteAjuste(canvas, TRect{0, 0, 200, 30}, u"Un titre un peu long", 5,
                                  taLeftJustify, taCenter, true, u"...");
    // Unlike the two-text version above, this one puts the original font height back after
    // shrinking the text.
    EXPECT_EQ(canvas.Font.Height(), -40);
    canvas.Detacher();
    // Fitted: nothing cut off at the right edge.
    for (int y = 0; y < cible.height(); ++y) EXPECT_GT(qGray(cible.pixel(199, y)), 128) << y;
}

TEST(DessinImpPoliceTest, PoliceInclineeEtResolution) {
    TFont modele(96);
    modele.SetName(u"Arial");
    modele.SetSize(10);
    modele.SetStyle(TFontStyles{fsBold, fsItalic});
    modele.SetColor(clRed);
    // Orientation is in tenths of a degree, so 900 is a quarter turn. The result is a separate
    // font: it takes the model's other attributes and the model stays upright.
    const TFont inclinee = TDessinImp::CreerPoliceInclinee(modele, 900);
    EXPECT_EQ(inclinee.Orientation(), 900);
    EXPECT_EQ(inclinee.Height(), modele.Height());
    EXPECT_EQ(inclinee.Style(), modele.Style());
    EXPECT_EQ(inclinee.Color(), clRed);
    EXPECT_EQ(modele.Orientation(), 0);

    TFont police(96);
    police.SetSize(12);
    // The size in points is kept and the pixel height worked out again: 12 points at 600 ppi are
    // 100 pixels. The return value tells whether anything changed, so the second call, already at
    // 600, returns false.
    EXPECT_TRUE(TDessinImp::AdapterResolutionFont(600, police));
    EXPECT_EQ(police.PixelsPerInch(), 600);
    EXPECT_EQ(police.Size(), 12);
    EXPECT_EQ(police.Height(), -100);
    EXPECT_FALSE(TDessinImp::AdapterResolutionFont(600, police));
}

}  // namespace
}  // namespace vx
