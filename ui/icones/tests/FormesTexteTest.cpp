#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/icones/FormesTexte.h"
#include "ui/icones/tests/OutilsGlyphes.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using tests::BitmapBlanc;
using tests::EncreDe;

// With the fixed metrics every character is 8 pixels wide and its ink 10
// high, 3 below the cell's top; the margin is 2 pixels at 96 DPI.
const TCtrlColors kCouleurs = TCtrlColors::CreateMulti(clBlue, clYellow, clRed);

// Records, with each text drawn, the face and height it was drawn in.
class TCanvasPolices : public TCanvasEnregistreur {
public:
    struct TypePolice {
        String Nom;
        int Hauteur;
    };
    std::vector<TypePolice> Polices;

    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override {
        Polices.push_back({Font.Name(), Font.Height()});
        TCanvasEnregistreur::DessinerTexte(AOrigine, ATexte, AClip);
    }
};

TypeResultatForme Mesurer(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect,
                          StringView ATexte) {
    return DessinerForme(ACanvas, AForme, ARect, kCouleurs, ATexte, sEncadree, pLisere, true,
                         false);
}

// A rectangle stays square while four margins and the ink fit in its
// height, then widens to exactly that; so does a rounded one.
TEST(FormesTexte, UnRectangleResteCarrePuisSElargit) {
    struct Cas {
        const char16_t* Texte;
        int Largeur;
    };
    for (const TypeCharShape forme : {csRect, csRoundRect})
        for (const Cas& c : {Cas{u"1", 20}, Cas{u"12", 24}, Cas{u"123", 32}, Cas{u"1234", 40}}) {
            TCanvasEnregistreur canvas;
            const TypeResultatForme r = Mesurer(canvas, forme, {10, 10, 60, 30}, c.Texte);
            EXPECT_EQ(r.RectForme, (TRect{10, 10, 10 + c.Largeur, 30}))
                << int(forme) << " " << c.Largeur;
            EXPECT_EQ(r.RectTexte.Largeur(), 8 * static_cast<int>(StringView(c.Texte).size()));
            EXPECT_TRUE(canvas.Appels().empty()) << "measuring draws nothing";
        }
    // Other kinds keep the rectangle; a circle is as high as wide.
    TCanvasEnregistreur canvas;
    EXPECT_EQ(Mesurer(canvas, csFixedRect, {0, 0, 60, 20}, u"1").RectForme, (TRect{0, 0, 60, 20}));
    EXPECT_EQ(Mesurer(canvas, csCircle, {0, 0, 30, 20}, u"1").RectForme, (TRect{0, 0, 30, 30}));
}

// The same with a real font: the box is four margins wider than the ink
// that is really drawn.
TEST(FormesTexte, LaLargeurSuitLEncreDessinee) {
    tests::PreparerPolices();
    auto bitmap = BitmapBlanc(200, 40);
    const TypeResultatForme r = DessinerForme(bitmap->Canvas(), csRect, {10, 10, 190, 30},
                                              kCouleurs, u"WMW", sRemplie, pSans, false, false);
    const tests::TypeEncre encre = EncreDe(bitmap->Image(), clBlue, 100);
    ASSERT_GT(encre.Nombre, 20);
    EXPECT_LE(std::abs(encre.Boite.Largeur() - r.RectTexte.Largeur()), 1);
    EXPECT_LE(std::abs(encre.Boite.Left - r.RectTexte.Left), 1);
    EXPECT_EQ(r.RectForme.Largeur(), 8 + r.RectTexte.Largeur());
    // The shape is centred on the ink.
    EXPECT_LE(
        std::abs((encre.Boite.Left - r.RectForme.Left) - (r.RectForme.Right - encre.Boite.Right)),
        1);
}

TEST(FormesTexte, PetitePoliceSousOnzePixels) {
    struct Cas {
        TypeCharShape Forme;
        TRect Rect;
        const char16_t* Texte;
        const char16_t* Police;
        int Hauteur;
    };
    for (const Cas& c : {
             Cas{csRect, {0, 0, 40, 14}, u"A", u"Small Fonts", 10},  // 10.5 to the even 10
             Cas{csRect, {0, 0, 40, 15}, u"A", u"Tahoma", 11},
             Cas{csLosange, {0, 0, 40, 16}, u"A", u"Tahoma", 11},
             Cas{csLosange, {0, 0, 40, 15}, u"A", u"Small Fonts", 10},
             // Two characters too wide for a fixed rectangle shrink the font.
             Cas{csFixedRect, {0, 0, 20, 20}, u"ABC", u"Small Fonts", 10},
             // A plain rectangle widens instead.
             Cas{csRect, {0, 0, 20, 16}, u"AB", u"Tahoma", 12},
         }) {
        TCanvasPolices canvas;
        DessinerForme(canvas, c.Forme, c.Rect, kCouleurs, c.Texte, sRemplie, pSans, false, false);
        ASSERT_EQ(canvas.Polices.size(), 1u) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(canvas.Polices[0].Nom, c.Police) << int(c.Forme) << " " << c.Rect.Bottom;
        EXPECT_EQ(canvas.Polices[0].Hauteur, c.Hauteur) << int(c.Forme) << " " << c.Rect.Bottom;
        EXPECT_EQ(canvas.Font.Name(), u"Tahoma") << "the face comes back";
    }
}

// A long text loses characters from its end until it fits, down to one.
TEST(FormesTexte, UnTexteTropLongEstRaccourci) {
    struct Cas {
        TypeCharShape Forme;
        TRect Rect;
        const char16_t* Texte;
        const char16_t* Affiche;
    };
    for (const Cas& c :
         {Cas{csCircle, {0, 0, 30, 30}, u"ABCDEFGH", u"ABC"},
          Cas{csCircle, {0, 0, 4, 4}, u"WX", u"W"}, Cas{csCircle, {0, 0, 30, 30}, u"AB", u"AB"},
          Cas{csRect, {0, 0, 40, 20}, u"ABCDEFGHIJ", u"ABCD"},
          // A surrogate pair is one character: never cut in two.
          Cas{csHexagon, {0, 0, 21, 21}, u"AB\U0001F600", u"AB"}}) {
        TCanvasEnregistreur canvas;
        DessinerForme(canvas, c.Forme, c.Rect, kCouleurs, c.Texte, sRemplie, pSans, false, false);
        ASSERT_FALSE(canvas.Appels().empty());
        EXPECT_EQ(canvas.Appels().back().Nom, "TextOut");
        EXPECT_EQ(canvas.Appels().back().Texte, c.Affiche) << Utf16VersUtf8(c.Texte);
    }
}

// What is drawn, exactly, with the plain shapes.
TEST(FormesTexte, TraceDesFormes) {
    struct Cas {
        TypeCharShape Forme;
        TRect Rect;
        TypeSurface Surface;
        const char16_t* Texte;
        std::vector<std::string> Appels;
    };
    const std::vector<Cas> cas = {
        // Framed: pen width 2, the rectangle moved by one pixel.
        {csRect,
         {10, 10, 50, 30},
         sEncadree,
         u"12",
         {"Rectangle(11,11,35,31)", "TextOut(14,12) \"12\""}},
        {csFixedRect,
         {0, 0, 40, 20},
         sRemplie,
         u"1",
         {"Rectangle(0,0,40,20)", "TextOut(16,2) \"1\""}},
        // A quarter of the smaller side below 10 becomes the radius.
        {csRoundRect,
         {0, 0, 20, 20},
         sEncadree,
         u"1",
         {"RoundRect(1,1,21,21,5,5)", "TextOut(6,2) \"1\""}},
        {csRoundRect,
         {0, 0, 60, 48},
         sRemplie,
         u"1",
         {"RoundRect(0,0,48,48,10,10)", "TextOut(20,16) \"1\""}},
        {csCircle, {0, 0, 20, 30}, sRemplie, u"1", {"Ellipse(0,0,20,20)", "TextOut(6,2) \"1\""}},
        // Framed polygons are drawn inside the box by half the pen.
        {csLosange,
         {0, 0, 20, 20},
         sEncadree,
         u"",
         {"Polygon(19,10,10,19,1,10,10,1,19,10)", "TextOut(10,2) \"\""}},
        {csFicheT,
         {0, 0, 40, 20},
         sRemplie,
         u"",
         {"Polygon(0,0,40,0,40,5,36,5,36,20,4,20,4,5,0,5,0,0,40,0)", "TextOut(20,2) \"\""}},
        // In a triangle the text sits on the base: bottom minus font height.
        {csTriangle,
         {0, 0, 30, 30},
         sRemplie,
         u"A",
         {"Polygon(15,0,30,30,0,30,15,0)", "TextOut(11,10) \"A\""}},
        {csInvalid, {0, 0, 30, 30}, sRemplie, u"A", {}},
    };
    for (const Cas& c : cas) {
        TCanvasEnregistreur canvas;
        const TypeResultatForme r = DessinerForme(canvas, c.Forme, c.Rect, kCouleurs, c.Texte,
                                                  c.Surface, pLisere, false, false);
        EXPECT_EQ(canvas.Resume(), c.Appels) << int(c.Forme);
        // Drawing gives what measuring gives.
        TCanvasEnregistreur mesure;
        const TypeResultatForme m = DessinerForme(mesure, c.Forme, c.Rect, kCouleurs, c.Texte,
                                                  c.Surface, pLisere, true, false);
        EXPECT_EQ(r.RectForme, m.RectForme);
        EXPECT_EQ(r.RectTexte, m.RectTexte);
    }
}

TEST(FormesTexte, CouleursDesSurfaces) {
    struct Cas {
        TypeSurface Surface;
        TypePerimetre Perimetre;
        TColor Plume, Remplissage;
    };
    for (const Cas& c :
         {Cas{sRemplie, pSans, clRed, clYellow}, Cas{sRemplie, pLisere, clWhite, clYellow},
          Cas{sEncadree, pSans, clRed, clWhite}, Cas{sEncadree, pLisere, clRed, clWhite}}) {
        TCanvasEnregistreur canvas;
        canvas.Brush.Style = bsClear;
        const TypeResultatForme r = DessinerForme(canvas, csRect, {0, 0, 40, 20}, kCouleurs, u"1",
                                                  c.Surface, c.Perimetre, false, false);
        EXPECT_EQ(r.CouleurPlume, c.Plume);
        EXPECT_EQ(r.CouleurRemplissage, c.Remplissage);
        ASSERT_EQ(canvas.Appels().size(), 2u);
        EXPECT_EQ(canvas.Appels()[0].CouleurPlume, c.Plume);
        EXPECT_EQ(canvas.Appels()[0].CouleurPinceau, c.Remplissage);
        EXPECT_EQ(canvas.Appels()[1].CouleurPolice, clBlue);
    }
}

// A filled circle drawn smooth: no outline without perimeter, a white one
// with it (on a grey ground, where white can only be the outline).
TEST(FormesTexte, ContourDUnCercleRempli) {
    struct Cas {
        TypePerimetre Perimetre;
        bool GdiPlus;
        bool ContourBlanc, ContourRouge;
    };
    for (const Cas& c : {Cas{pSans, true, false, false}, Cas{pLisere, true, true, false},
                         Cas{pLisere, false, true, false}, Cas{pSans, false, false, true}}) {
        TBitmap bitmap(40, 40);
        bitmap.Canvas().Brush.Color = clGray;
        bitmap.Canvas().FillRect({0, 0, 40, 40});
        DessinerForme(bitmap.Canvas(), csCircle, {5, 5, 35, 35}, kCouleurs, u"", sRemplie,
                      c.Perimetre, false, c.GdiPlus);
        const QImage image = bitmap.Image();
        const int jaunes = EncreDe(image, clYellow).Nombre;
        EXPECT_GT(jaunes, 500) << "filled";
        // Whitish, even blended half with the ground or the fill: neither
        // the grey ground, the yellow fill nor their blend; reddish: only a
        // red outline.
        const tests::TypeEncre blanc = tests::EncreOu(
            image, [](QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 100; });
        const tests::TypeEncre rouge = tests::EncreOu(
            image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; });
        EXPECT_EQ(blanc.Nombre > 40, c.ContourBlanc) << c.Perimetre << c.GdiPlus;
        EXPECT_EQ(rouge.Nombre > 40, c.ContourRouge) << c.Perimetre << c.GdiPlus;
        if (c.ContourBlanc) {
            EXPECT_LE(std::abs(blanc.Boite.Left - 5), 1);
            EXPECT_LE(std::abs(blanc.Boite.Right - 35), 1);
            EXPECT_LE(std::abs(blanc.Boite.Top - 5), 1);
            EXPECT_LE(std::abs(blanc.Boite.Bottom - 35), 1);
            EXPECT_TRUE(tests::Proche(image.pixel(20, 20), clYellow, 0)) << "the outline only";
        }
    }
}

void RegleCanvasParticulier(TCanvas& ACanvas) {
    ACanvas.Pen = {clPurple, 3, psDash, {}};
    ACanvas.Brush = {clTeal, bsDiagCross};
    ACanvas.Font.SetName(u"Courier New");
    ACanvas.Font.SetHeight(-17);
    ACanvas.Font.SetStyle({fsItalic});
    ACanvas.Font.SetColor(clMaroon);
}

void AttendCanvasParticulier(const TCanvas& ACanvas, const std::string& ACas) {
    EXPECT_EQ(ACanvas.Pen.Color, clPurple) << ACas;
    EXPECT_EQ(ACanvas.Pen.Width, 3) << ACas;
    EXPECT_EQ(ACanvas.Pen.Style, psDash) << ACas;
    EXPECT_EQ(ACanvas.Brush.Color, clTeal) << ACas;
    EXPECT_EQ(ACanvas.Brush.Style, bsDiagCross) << ACas;
    EXPECT_EQ(ACanvas.Font.Name(), u"Courier New") << ACas;
    EXPECT_EQ(ACanvas.Font.Height(), -17) << ACas;
    EXPECT_EQ(ACanvas.Font.Style(), TFontStyles{fsItalic}) << ACas;
    EXPECT_EQ(ACanvas.Font.Color(), clMaroon) << ACas;
}

// Measuring leaves the canvas and its pixels as they were; drawing leaves
// the canvas's settings as they were.
TEST(FormesTexte, LeCanvasRevientCommeIlEtait) {
    tests::PreparerPolicesEtOrnafont();
    const TypeInfoChar glyphe = TypeInfoChar::CreateFull(0xF0E0, fsLock, vaTop, fcNone, efsNormal);
    for (int forme = csInvalid; forme <= csOctogon; ++forme)
        for (const bool gdiPlus : {false, true})
            for (const bool mesure : {true, false}) {
                const std::string nom = std::to_string(forme) + (gdiPlus ? " lisse" : " simple") +
                                        (mesure ? " mesure" : " dessin");
                auto bitmap = BitmapBlanc(80, 40);
                RegleCanvasParticulier(bitmap->Canvas());
                const QImage avant = bitmap->Image().copy();
                const auto f = static_cast<TypeCharShape>(forme);
                DessinerForme(bitmap->Canvas(), f, {5, 5, 75, 35}, kCouleurs, u"AB12", sEncadree,
                              pLisere, mesure, gdiPlus);
                AttendCanvasParticulier(bitmap->Canvas(), nom);
                DessinerFormeOrnafont(bitmap->Canvas(), {5, 5, 75, 35}, glyphe, f, kCouleurs,
                                      sRemplie, pSans, mesure, gdiPlus);
                AttendCanvasParticulier(bitmap->Canvas(), nom + " glyphe");
                if (mesure || f == csInvalid) {
                    EXPECT_EQ(bitmap->Image(), avant) << nom;
                } else {
                    EXPECT_NE(bitmap->Image(), avant) << nom;
                }
            }
}

TEST(FormesTexte, PointsPolygoneRegulier) {
    struct Cas {
        TRect Rect;
        int N;
        double Depart;
        TPointArr Points;
    };
    const double pi = 3.14159265358979323846;
    for (const Cas& c : {
             Cas{{0, 0, 20, 20}, 4, 0, {{20, 10}, {10, 20}, {0, 10}, {10, 0}, {20, 10}}},
             Cas{{0, 0, 20, 20},
                 6,
                 0,
                 {{20, 10}, {15, 19}, {5, 19}, {0, 10}, {5, 1}, {15, 1}, {20, 10}}},
             Cas{{0, 0, 20, 20},
                 5,
                 -pi / 10,
                 {{20, 7}, {16, 18}, {4, 18}, {0, 7}, {10, 0}, {20, 7}}},
             // The circle's diameter is the width, whatever the height.
             Cas{{100, 50, 110, 90}, 4, 0, {{110, 55}, {105, 60}, {100, 55}, {105, 50}, {110, 55}}},
             Cas{{0, 0, 20, 20}, 0, 0, {}},
         }) {
        TPointArr points{{1, 1}};
        PointsPolygoneRegulier(points, c.Rect, c.N, c.Depart);
        EXPECT_EQ(points, c.Points) << c.N;
    }
}

TEST(FormesTexte, GlypheSansBadgeCommeUnTexte) {
    TCanvasPolices canvas;
    canvas.Font.SetName(u"Arial");
    const TypeInfoChar info = TypeInfoChar::CreateBasic(0xF188, clGreen, efsNormal, rNormal);
    const TypeResultatForme r = DessinerFormeOrnafont(canvas, {0, 0, 40, 14}, info, csCircle,
                                                      kCouleurs, sRemplie, pSans, false, false);
    ASSERT_EQ(canvas.Polices.size(), 1u);
    // Below 11 pixels the icon font keeps its face.
    EXPECT_EQ(canvas.Polices[0].Nom, u"Ornafont");
    EXPECT_EQ(canvas.Appels().back().Texte, u"\uF188");
    EXPECT_EQ(canvas.Appels().back().CouleurPolice, clBlue) << "the colours' font colour";
    EXPECT_EQ(canvas.Font.Name(), u"Arial");
    EXPECT_EQ(r.RectForme, (TRect{0, 0, 40, 40}));
}

TEST(FormesTexte, GlypheAvecBadge) {
    tests::PreparerPolicesEtOrnafont();
    const tests::TModeSombre clair(false);
    const TypeInfoChar info =
        TypeInfoChar::CreateFull(0xF0E0, fsCheckAll, vaTop, fcNone, efsNormal);
    const TCtrlColors couleurs = TCtrlColors::CreateMulti(clWhite, clNavy, clNavy);

    // Measuring draws nothing and gives the glyph's measure as a text.
    TCanvasEnregistreur mesure;
    const TypeResultatForme m = DessinerFormeOrnafont(mesure, {5, 5, 65, 45}, info, csRoundRect,
                                                      couleurs, sRemplie, pSans, true, true);
    EXPECT_TRUE(mesure.Appels().empty());

    TBitmap fond(80, 50);
    fond.Canvas().Brush.Color = clGray;
    fond.Canvas().FillRect({0, 0, 80, 50});
    TBitmap* bitmap = &fond;
    const TypeResultatForme r =
        DessinerFormeOrnafont(bitmap->Canvas(), {5, 5, 65, 45}, info, csRoundRect, couleurs,
                              sRemplie, pSans, false, true);
    EXPECT_EQ(r.RectTexte.Largeur(), r.RectTexte.Hauteur()) << "drawn in a square";
    EXPECT_EQ(r.CouleurRemplissage, clNavy);
    const QImage image = bitmap->Image();
    const tests::TypeEncre forme = EncreDe(image, clNavy, 10);
    EXPECT_GT(forme.Nombre, 600);
    // The glyph in the colours' font colour, the badge in its own green,
    // both inside the shape.
    const tests::TypeEncre glyphe = EncreDe(image, clWhite, 30);
    const tests::TypeEncre badge = EncreDe(image, VXJeuxCouleurs::CouleurVerte(false), 30);
    EXPECT_GT(glyphe.Nombre, 50);
    EXPECT_GT(badge.Nombre, 5);
    EXPECT_GE(badge.Boite.Left, forme.Boite.Left);
    EXPECT_LE(badge.Boite.Right, forme.Boite.Right);
    EXPECT_GE(glyphe.Boite.Left, forme.Boite.Left);
    EXPECT_LE(glyphe.Boite.Right, forme.Boite.Right);
    EXPECT_GT(badge.Boite.Left, (glyphe.Boite.Left + glyphe.Boite.Right) / 2 - 2);
    EXPECT_EQ(r.RectForme, m.RectForme);
}

}  // namespace
}  // namespace vx
