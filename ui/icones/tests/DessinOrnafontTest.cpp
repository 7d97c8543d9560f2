/*
 * Draws icon glyphs, texts and their badges onto small white bitmaps, then judges the result by
 * the rectangle answered and by the pixels found in a given colour. The tests share a fixture that
 * prepares the fonts, and two helpers: one puts unusual settings on a canvas, the other checks
 * that they are still there after a call. Expected colours are chosen to differ from their
 * surroundings, so that counting pixels of one colour locates one part of the drawing. Tests that
 * depend on light or dark mode set it themselves before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/Superpositions.h"
#include "ui/icones/tests/OutilsGlyphes.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using tests::BitmapBlanc;
using tests::EncreDe;
using tests::EncreSombre;

// Glyph codes in the icon font. They are single UTF-16 units, so String(1, kBug) holds one whole
// glyph.
constexpr TypeCodeChar kBug = 0xF188, kEnveloppe = 0xF0E0;
// Passed as the badge background, so that the badge's rectangle can be located in the image by its
// colour.
constexpr TColor kVertVif = clLime;

// The boxes and ink measured below depend on the fonts, so these are prepared before each test
// rather than left to whichever test ran first.
class DessinOrnafont : public ::testing::Test {
protected:
    void SetUp() override { tests::PreparerPolicesEtOrnafont(); }
};

// A canvas whose every setting differs from the defaults, to see that a
// routine gives them back.
void RegleCanvasParticulier(TCanvas& ACanvas) {
    // Must stay in step with AttendCanvasParticulier: a setting changed here but not checked there
    // would let a routine lose it unnoticed.
    ACanvas.Pen.Color = clPurple;
    ACanvas.Pen.Width = 3;
    ACanvas.Pen.Style = psDash;
    ACanvas.Brush.Color = clTeal;
    ACanvas.Brush.Style = bsDiagCross;
    ACanvas.Font.SetName(u"Courier New");
    ACanvas.Font.SetHeight(-17);
    ACanvas.Font.SetStyle({fsItalic});
    ACanvas.Font.SetColor(clMaroon);
}

// Takes the canvas as const and compares literal values, so it can be called repeatedly on one
// canvas, as the measuring test does after each descriptor.
void AttendCanvasParticulier(const TCanvas& ACanvas) {
    EXPECT_EQ(ACanvas.Pen.Color, clPurple);
    EXPECT_EQ(ACanvas.Pen.Width, 3);
    EXPECT_EQ(ACanvas.Pen.Style, psDash);
    EXPECT_EQ(ACanvas.Brush.Color, clTeal);
    EXPECT_EQ(ACanvas.Brush.Style, bsDiagCross);
    EXPECT_EQ(ACanvas.Font.Name(), u"Courier New");
    EXPECT_EQ(ACanvas.Font.Height(), -17);
    EXPECT_EQ(ACanvas.Font.Style(), TFontStyles{fsItalic});
    EXPECT_EQ(ACanvas.Font.Color(), clMaroon);
}

// DessinerSuperposition, despite its name, is expected here to answer the box without painting,
// and DessinerInfoChar must then answer the same box when it does paint.
TEST_F(DessinOrnafont, MesurerNeTouchePasAuCanvas) {
    auto bitmap = BitmapBlanc(120, 80);
    TCanvas& canvas = bitmap->Canvas();
    RegleCanvasParticulier(canvas);
    // QImage::copy makes a deep copy, so later painting on the bitmap cannot alter the reference.
    // One reference serves all three descriptors because none of the calls may leave a pixel
    // behind.
    const QImage avant = bitmap->Image().copy();
    const TRect zone{10, 10, 110, 60};
    // Three different paths: a glyph with a glyph badge, a glyph with a text badge, and a plain
    // text with no badge.
    for (const TypeInfoChar& info :
         {TypeInfoChar::CreateFull(kEnveloppe, fsLock, vaBottom, fcNone, efsNormal),
          TypeInfoChar::CreateFullSupText(kEnveloppe, u"12", vaTop, fcBlue, efsDown),
          TypeInfoChar::CreateBaseString(u"Ab", clRed, efsNormal)}) {
        const TRect boite = DessinerSuperposition(canvas, zone, info);
        AttendCanvasParticulier(canvas);
        EXPECT_EQ(bitmap->Image(), avant) << "nothing is drawn";
        // The box is the one the drawing uses, placed left and top.
        auto autre = BitmapBlanc(120, 80);
        // The real drawing goes to a second bitmap, which keeps the first one blank for the next
        // descriptor. That canvas has its default settings, so equal boxes also show that the
        // measure does not depend on the pen, brush or font the caller had set.
        EXPECT_EQ(boite,
                  DessinerInfoChar(autre->Canvas(), zone, info, taLeftJustify, vaTop, clNone));
        EXPECT_EQ(boite.Left, zone.Left);
        EXPECT_EQ(boite.Top, zone.Top);
    }
}

TEST_F(DessinOrnafont, DessinerRendLeCanvasCommeIlEtait) {
    auto bitmap = BitmapBlanc(120, 80);
    TCanvas& canvas = bitmap->Canvas();
    RegleCanvasParticulier(canvas);
    TypeInfoChar info = TypeInfoChar::CreateFull(kEnveloppe, fsDelete, vaTop, fcNone, efsNormal);
    // With its own font colour and background, the descriptor needs font and brush values other
    // than those of the canvas, so there is something to give back.
    info.FontColor = clNavy;
    info.BkgColor = clYellow;
    DessinerInfoChar(canvas, {10, 10, 110, 60}, info, taCenter, vaCenter, clNone);
    AttendCanvasParticulier(canvas);
    // Without this check, a routine that returned early and never touched the canvas would pass
    // the test too.
    EXPECT_GT(EncreDe(bitmap->Image(), clYellow).Nombre, 0) << "it did draw";
}

// A surface whose text drawing fails.
class TCanvasEnEchec : public TCanvasEnregistreur {
public:
    // Fails at the first text drawn, in the middle of the routine, when it may already have
    // changed the canvas for its own use.
    void DessinerTexte(TPoint, StringView, const TRect*) override {
        throw std::runtime_error("surface lost");
    }
};

TEST_F(DessinOrnafont, LeCanvasRevientAussiEnCasDEchec) {
    TCanvasEnEchec canvas;
    RegleCanvasParticulier(canvas);
    TypeInfoChar info = TypeInfoChar::CreateFull(kEnveloppe, fsLock, vaTop, fcNone, efsNormal);
    info.FontColor = clNavy;
    // The exception must reach the caller rather than be swallowed, and the settings must come
    // back while it unwinds. Restoring code placed after the last drawing call would never run
    // here.
    EXPECT_THROW(DessinerInfoChar(canvas, {0, 0, 60, 40}, info, taCenter, vaCenter, clNone),
                 std::runtime_error);
    AttendCanvasParticulier(canvas);
}

// With nothing to draw, the answer is the whole zone as it was given, not a rectangle of zero
// size, and the bitmap keeps its pixels.
TEST_F(DessinOrnafont, RienPourUnDescripteurVide) {
    auto bitmap = BitmapBlanc(60, 60);
    const QImage avant = bitmap->Image().copy();
    const TRect zone{5, 5, 55, 45};
    EXPECT_EQ(
        DessinerInfoChar(bitmap->Canvas(), zone, TypeInfoChar::Empty(), taCenter, vaCenter, clNone),
        zone);
    EXPECT_EQ(DessinerInfoChar(bitmap->Canvas(), zone,
                               TypeInfoChar::CreateBaseString(u"", clBlack, efsNormal), taCenter,
                               vaCenter, clNone),
              zone);
    EXPECT_EQ(bitmap->Image(), avant);
}

// The glyph's box in a zone by alignment: a glyph alone is as wide as its
// cell; the ink stays inside the box.
TEST_F(DessinOrnafont, AlignementDeLaBoite) {
    const TRect zone{10, 20, 150, 70};
    struct Cas {
        TAlignment H;
        TVerticalAlignment V;
    };
    // Lives outside the loop because the first case, left and top, supplies the reference width
    // and height for the other two. That case must stay first, or they would be compared with an
    // unset rectangle.
    TRect gaucheHaut;
    for (const Cas& c :
         {Cas{taLeftJustify, vaTop}, Cas{taRightJustify, vaBottom}, Cas{taCenter, vaCenter}}) {
        auto bitmap = BitmapBlanc(160, 90);
        const TypeInfoChar info = TypeInfoChar::CreateBasic(kBug, clBlack, efsNormal, rNormal);
        const TRect boite = DessinerInfoChar(bitmap->Canvas(), zone, info, c.H, c.V, clNone);
        if (c.H == taLeftJustify) gaucheHaut = boite;
        const int largeur = gaucheHaut.Largeur(), hauteur = gaucheHaut.Hauteur();
        // Guards the comparisons that follow: a missing or tiny glyph could otherwise satisfy them
        // by having almost no size.
        ASSERT_GT(largeur, 30);
        ASSERT_LE(hauteur, zone.Hauteur());
        EXPECT_EQ(boite.Largeur(), largeur) << int(c.H);
        switch (c.H) {
            case taLeftJustify:
                EXPECT_EQ(boite.Left, zone.Left);
                break;
            case taRightJustify:
                EXPECT_EQ(boite.Right, zone.Right);
                break;
            case taCenter:
                // An odd remainder cannot be shared equally: a box 47 wide in this zone of 140
                // leaves 93, so margins of 46 and 47, which differ by 1.
                EXPECT_LE(std::abs((boite.Left - zone.Left) - (zone.Right - boite.Right)), 1);
                break;
        }
        switch (c.V) {
            case vaTop:
                EXPECT_EQ(boite.Top, zone.Top);
                break;
            case vaBottom:
                EXPECT_EQ(boite.Bottom, zone.Bottom);
                EXPECT_EQ(boite.Hauteur(), hauteur);
                break;
            // std::nearbyint rounds halves to the even number in the default rounding mode. In
            // this zone 50 high, a glyph 47 high gives 1.5 and starts 2 pixels down; one 45 high
            // gives 2.5 and also starts 2 down. An integer division would give 1 for the first.
            case vaCenter:
                // Centred by its extent; the box reaches the zone's bottom.
                EXPECT_EQ(
                    boite.Top,
                    zone.Top + static_cast<int>(std::nearbyint((zone.Hauteur() - hauteur) / 2.0)));
                EXPECT_EQ(boite.Bottom, zone.Bottom);
                break;
        }
        const tests::TypeEncre encre = EncreSombre(bitmap->Image());
        ASSERT_GT(encre.Nombre, 50);
        EXPECT_GE(encre.Boite.Left, boite.Left - 1);
        EXPECT_LE(encre.Boite.Right, boite.Right + 1);
        EXPECT_GE(encre.Boite.Top, boite.Top);
        // Measured from the top with the reference height, not from boite.Bottom, which for a
        // centred glyph is the bottom of the zone and would let ink run too low.
        EXPECT_LE(encre.Boite.Bottom, boite.Top + hauteur + 1);
    }
}

// With a badge the box is at least as wide as high, and the badge sits at
// its right edge: a narrow text shows it best.
TEST_F(DessinOrnafont, UneBoiteAvecBadgeEstAuMoinsAussiLargeQueHaute) {
    const TRect zone{5, 5, 125, 65};
    auto sans = BitmapBlanc(130, 70);
    // Drawn without a badge first, to establish that this text is naturally narrower than high.
    // Otherwise the width check with a badge would prove nothing.
    const TRect etroite = DessinerInfoChar(sans->Canvas(), zone,
                                           TypeInfoChar::CreateBaseString(u"1", clBlack, efsNormal),
                                           taLeftJustify, vaTop, clNone);
    EXPECT_LT(etroite.Largeur(), etroite.Hauteur()) << "a lone 1 is narrow";

    TypeInfoChar info = TypeInfoChar::CreateBaseString(u"1", clBlack, efsNormal);
    info.UpdateSuperposition(fsQuestion, fcNone, vaTop);
    // This alignment places the badge within the box; the box itself stays at the left and top of
    // the zone throughout.
    for (const TVerticalAlignment alignement : {vaTop, vaBottom, vaCenter}) {
        info.UpdateSuperposition(fsQuestion, fcNone, alignement);
        auto avec = BitmapBlanc(130, 70);
        const TRect boite =
            DessinerInfoChar(avec->Canvas(), zone, info, taLeftJustify, vaTop, kVertVif);
        EXPECT_GE(boite.Largeur(), boite.Hauteur());
        // The badge's rectangle (one pixel around it) ends at the box's right.
        const tests::TypeEncre fond = EncreDe(avec->Image(), kVertVif);
        ASSERT_GT(fond.Nombre, 20);
        EXPECT_EQ(fond.Boite.Right, boite.Right + 1);
        // The badge may cover part of the text but must keep out of the left third of the box.
        EXPECT_GT(fond.Boite.Left, boite.Left + boite.Largeur() / 3);
        if (alignement == vaTop) {
            // The box starts at 5, so the rectangle starts at 4. The zone leaves a margin in the
            // bitmap, which keeps this extra pixel from being cut off.
            EXPECT_EQ(fond.Boite.Top, boite.Top - 1);
        }
        if (alignement == vaBottom) {
            EXPECT_EQ(fond.Boite.Bottom, boite.Bottom + 1);
        }
        if (alignement == vaCenter) {
            EXPECT_GT(fond.Boite.Top, boite.Top);
            EXPECT_LT(fond.Boite.Bottom, boite.Bottom);
        }
    }
}

// A text fills the height of its box with its ink.
TEST_F(DessinOrnafont, UnTexteRemplitSaHauteurDeSonEncre) {
    auto bitmap = BitmapBlanc(200, 60);
    const TRect zone{10, 10, 190, 50};
    const TRect boite = DessinerInfoChar(bitmap->Canvas(), zone,
                                         TypeInfoChar::CreateBaseString(u"HE", clBlack, efsNormal),
                                         taLeftJustify, vaTop, clNone);
    const tests::TypeEncre encre = EncreSombre(bitmap->Image());
    ASSERT_GT(encre.Nombre, 100);
    // The zone is 40 high, so the ink must be 36 to 41 high. It is the letters' ink that is
    // fitted, not the font's cell with its empty space above and below.
    EXPECT_GE(encre.Boite.Hauteur(), zone.Hauteur() - 4);
    EXPECT_LE(encre.Boite.Hauteur(), zone.Hauteur() + 1);
    EXPECT_LE(std::abs(encre.Boite.Top - boite.Top), 2);
    EXPECT_LE(std::abs(encre.Boite.Left - boite.Left), 2);
    EXPECT_LE(std::abs(encre.Boite.Right - boite.Right), 3);
}

TEST_F(DessinOrnafont, FondEtCouleurs) {
    auto bitmap = BitmapBlanc(80, 60);
    TCanvas& canvas = bitmap->Canvas();
    // Black differs from the glyph's own blue, so finding no black at the end shows that the
    // canvas's font colour was not used.
    canvas.Font.SetColor(clBlack);
    TypeInfoChar info = TypeInfoChar::CreateBasic(kBug, clBlue, efsNormal, rNormal);
    info.BkgColor = clYellow;
    const TRect zone{10, 10, 70, 50};
    DessinerInfoChar(canvas, zone, info, taCenter, vaCenter, clNone);
    const QImage image = bitmap->Image();
    // The whole zone is filled, and the glyph is in its own colour.
    EXPECT_EQ(EncreDe(image, clYellow).Boite, zone);
    EXPECT_GT(EncreDe(image, clBlue, 10).Nombre, 50);
    EXPECT_EQ(EncreDe(image, clBlack, 60).Nombre, 0);
}

// The badge's colour as the colour set gives it: the kind's own colour
// wins, a disabled glyph has a grey badge, light or dark.
TEST_F(DessinOrnafont, CouleurDuBadge) {
    // Couleur is what the descriptor asks for, Attendue what must be seen. In the first case the
    // descriptor asks for red, but fsCheckAll has its own colour and stays green; in the second, a
    // lock with no colour asked for turns red.
    struct Cas {
        TypeOrnafontSuperposition Genre;
        TypeOrnafontColor Couleur;
        TypeOrnafontState Etat;
        bool Sombre;
        TColor Attendue;
    };
    // The colour set answers according to the mode, so light mode is set before the two expected
    // colours are read, and each case then sets the mode it needs.
    const tests::TModeSombre clair(false);
    const TColor vert = VXJeuxCouleurs::CouleurVerte(false);
    const TColor rouge = VXJeuxCouleurs::CouleurRouge(false);
    for (const Cas& c : {Cas{fsCheckAll, fcRed, efsNormal, false, vert},
                         Cas{fsLock, fcNone, efsNormal, false, rouge},
                         Cas{fsAjouter, fcNone, efsDisabled, false, TColor(0xC5C5C5)},
                         Cas{fsAjouter, fcNone, efsDisabled, true, TColor(0x776E6B)}}) {
        const tests::TModeSombre mode(c.Sombre);
        auto bitmap = BitmapBlanc(80, 80);
        // The glyph itself in white on white: only the badge shows.
        TypeInfoChar info = TypeInfoChar::CreateFull(kEnveloppe, c.Genre, vaTop, c.Couleur, c.Etat);
        info.FontColor = clWhite;
        // The badge's background is white as well, so its rectangle cannot be mistaken for the
        // colour looked for.
        DessinerInfoChar(bitmap->Canvas(), {0, 0, 80, 80}, info, taCenter, vaCenter, clWhite);
        EXPECT_GT(EncreDe(bitmap->Image(), c.Attendue, 6).Nombre, 10)
            << int(c.Genre) << " " << c.Sombre;
    }
}

// The same drawing asked for in two ways, by descriptor and by separate values, must give the same
// box and identical pixels. Both canvases get the same font colour because the glyph has none of
// its own here.
TEST_F(DessinOrnafont, LesCaracteresSeparesDessinentCommeLeDescripteur) {
    auto parDescripteur = BitmapBlanc(90, 60);
    auto parValeurs = BitmapBlanc(90, 60);
    parDescripteur->Canvas().Font.SetColor(clNavy);
    parValeurs->Canvas().Font.SetColor(clNavy);
    const TRect zone{5, 5, 85, 55};
    TypeInfoChar info = TypeInfoChar::CreateFull(kEnveloppe, fsLock, vaBottom, fcOrange, efsDown);
    info.BkgColor = clSilver;
    const TRect a =
        DessinerInfoChar(parDescripteur->Canvas(), zone, info, taRightJustify, vaCenter, clNone);
    const String chars(1, kEnveloppe);
    const TRect b =
        DessinerCaracteresOrnafont(parValeurs->Canvas(), zone, chars, taRightJustify, vaCenter,
                                   fsLock, fcOrange, efsDown, vaBottom, clNone, clSilver);
    EXPECT_EQ(a, b);
    EXPECT_EQ(parDescripteur->Image(), parValeurs->Image());
    // Two blank images would also be equal. Navy pixels show that the glyph was drawn, in the
    // canvas's font colour, while the orange asked for goes to the badge.
    EXPECT_GT(EncreDe(parValeurs->Image(), clNavy, 10).Nombre, 50);
}

// The badge background: the one given, else the glyph's background, else
// the brush the canvas had.
TEST_F(DessinOrnafont, FondDuBadge) {
    struct Cas {
        TColor Donne;
        TColor FondGlyphe;
        TColor Attendu;
    };
    // One case for each step of the order. The canvas's brush is aqua throughout, but it should be
    // used only in the last case, where neither other background is given.
    for (const Cas& c : {Cas{clFuchsia, clNone, clFuchsia}, Cas{clNone, clYellow, clYellow},
                         Cas{clNone, clNone, clAqua}}) {
        auto bitmap = BitmapBlanc(80, 80);
        bitmap->Canvas().Brush.Color = clAqua;
        TypeInfoChar info =
            TypeInfoChar::CreateFull(kEnveloppe, fsQuestion, vaTop, fcNone, efsNormal);
        info.BkgColor = c.FondGlyphe;
        const TRect boite =
            DessinerInfoChar(bitmap->Canvas(), {5, 5, 75, 75}, info, taLeftJustify, vaTop, c.Donne);
        const tests::TypeEncre fond = EncreDe(bitmap->Image(), c.Attendu);
        ASSERT_GT(fond.Nombre, 20);
        // When the glyph has a background, the same yellow fills the zone around it, so the
        // badge's right edge can no longer be told from its colour.
        if (c.FondGlyphe == clNone) {
            EXPECT_EQ(fond.Boite.Right, boite.Right + 1);
        }
    }
}

TEST_F(DessinOrnafont, AjusterTailleGlyphe) {
    auto bitmap = BitmapBlanc(10, 10);
    TCanvas& canvas = bitmap->Canvas();
    canvas.Font.SetName(u"Arial");
    canvas.Font.SetHeight(-13);
    canvas.Font.SetStyle({fsItalic});
    const String trois(3, kBug);

    // The size goes in as the room available and comes out as the room taken. Three glyphs fit
    // within 200 by 40, so the height stays about 40 and the width shrinks to what they need.
    TSize taille{200, 40};
    EXPECT_TRUE(AjusterTailleGlyphe(canvas, taille, trois));
    EXPECT_LE(taille.cx, 200);
    EXPECT_GT(taille.cx, 60);
    EXPECT_LE(std::abs(taille.cy - 40), 1);
    // The name and the height come back; the style is the fitted one.
    EXPECT_EQ(canvas.Font.Name(), u"Arial");
    EXPECT_EQ(canvas.Font.Height(), -13);
    EXPECT_EQ(canvas.Font.Style(), TFontStyles{});

    // Three glyphs cannot fit in a width of 5. The answer is false, but the size is still
    // rewritten: the height is reduced and the width remains above 5, so a caller must not take it
    // as fitting.
    taille = {5, 40};
    EXPECT_FALSE(AjusterTailleGlyphe(canvas, taille, trois));
    EXPECT_GT(taille.cx, 5);
    EXPECT_LT(taille.cy, 40);
    // The assignment resets the size before the call and yields the variable itself, which the
    // function can then modify.
    EXPECT_TRUE(AjusterTailleGlyphe(canvas, taille = {100, 30}, u"ab"));
    EXPECT_EQ(canvas.Font.Style(), TFontStyles{fsBold}) << "a text is measured bold";
}

TEST_F(DessinOrnafont, BitmapInfoChar) {
    // The same colour serves as the badge's background and as the transparent colour, so the
    // rectangle behind the badge disappears along with the rest of the ground.
    const auto bitmap = BitmapInfoChar(
        {40, 30}, TypeInfoChar::CreateFull(kBug, fsCheckAll, vaTop, fcNone, efsNormal), clFuchsia);
    ASSERT_EQ(bitmap->Width(), 40);
    ASSERT_EQ(bitmap->Height(), 30);
    EXPECT_TRUE(bitmap->Transparent);
    EXPECT_EQ(bitmap->TransparentColor(), clFuchsia);
    // Image keeps the fuchsia pixels as they are, as the comparison below relies on, while
    // ImageDessinee gives them with zero alpha, as the two opposite corners show.
    const QImage dessinee = bitmap->ImageDessinee();
    EXPECT_EQ(qAlpha(dessinee.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(dessinee.pixel(39, 29)), 0);
    // The glyph drawn centred, as on a canvas of that size.
    auto attendu = BitmapBlanc(40, 30);
    attendu->Canvas().Brush.Color = clFuchsia;
    attendu->Canvas().FillRect({0, 0, 40, 30});
    DessinerInfoChar(attendu->Canvas(), {0, 0, 40, 30},
                     TypeInfoChar::CreateFull(kBug, fsCheckAll, vaTop, fcNone, efsNormal), taCenter,
                     vaCenter, clFuchsia);
    EXPECT_EQ(bitmap->Image(), attendu->Image());
    EXPECT_GT(EncreDe(bitmap->Image(), clFuchsia).Nombre, 0);
    // At least 51 of the 1200 pixels must be something other than the ground.
    EXPECT_LT(EncreDe(bitmap->Image(), clFuchsia).Nombre, 40 * 30 - 50);
}

TEST_F(DessinOrnafont, LesCaracteresVontAuTraceurDImages) {
    // The activation test and the lists are shared static state. They are set up before drawing
    // and cleared at the end, and the checks between are EXPECT rather than ASSERT, so a failed
    // one does not skip the clearing.
    TDebuggerListeImage::DefinirTestActivation([] { return true; });
    TDebuggerListeImage::Reset();
    auto bitmap = BitmapBlanc(60, 60);
    DessinerInfoChar(bitmap->Canvas(), {0, 0, 60, 60},
                     TypeInfoChar::CreateFullSupText(kBug, u"42", vaTop, fcNone, efsNormal),
                     taCenter, vaCenter, clNone);
    // The glyph and the badge's text are recorded in separate lists, according to whether they are
    // icon characters or plain text.
    EXPECT_TRUE(TDebuggerListeImage::Liste(dtOrnaChar).Contains(String(1, kBug)));
    EXPECT_TRUE(TDebuggerListeImage::Liste(dtTextBrut).Contains(u"42"));
    TDebuggerListeImage::Reset();
    TDebuggerListeImage::DefinirTestActivation(nullptr);
}

// Glyphs with no colour of their own take the skin's icon colour, by
// mode, whatever the canvas's font colour; the canvas is given back.
TEST_F(DessinOrnafont, TexteOrnafontALaCouleurDesIconesDuSkin) {
    struct {
        bool Sombre;
        TColor Fond;  // the zone's background asked for
        TColor Attendu;
    } const cas[] = {{false, clNone, TColor(0x4B4B4B)}, {true, clBlack, clWhite}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Sombre ? "dark" : "light");
        const tests::TModeSombre mode(c.Sombre);
        auto bitmap = BitmapBlanc(60, 40);
        TCanvas& canvas = bitmap->Canvas();
        RegleCanvasParticulier(canvas);
        const TRect zone{10, 5, 50, 35};
        // A single unit with no terminating zero, hence the explicit length given to StringView.
        const char16_t glyphe[] = {kEnveloppe};
        const TRect r =
            DessinerTexteOrnafont(canvas, zone, StringView(glyphe, 1), taCenter, vaCenter, fsNone,
                                  fcNone, vaTop, efsNormal, clNone, c.Fond);
        AttendCanvasParticulier(canvas);
        const QImage image = bitmap->Image();
        // Looked for inside the zone: the dark mode's white ink would match
        // the white bitmap around it.
        const QImage dansZone = image.copy(zone.Left, zone.Top, zone.Largeur(), zone.Hauteur());
        const auto encre = EncreDe(dansZone, c.Attendu, 8);
        ASSERT_GT(encre.Nombre, 20);
        EXPECT_EQ(EncreDe(image, clMaroon, 30).Nombre, 0) << "not the canvas's font colour";
        // Centred both ways in the zone, inside the rectangle answered.
        EXPECT_NEAR(encre.Boite.Left + encre.Boite.Right, zone.Largeur(), 3);
        EXPECT_NEAR(encre.Boite.Top + encre.Boite.Bottom, zone.Hauteur(), 3);
        // Adds the zone's origin back, since r is in the bitmap's coordinates.
        EXPECT_GE(zone.Left + encre.Boite.Left, r.Left);
        EXPECT_LE(zone.Left + encre.Boite.Right, r.Right);
        // The background fills the zone only, when one is asked for.
        const QRgb coin = image.pixel(zone.Left, zone.Top);
        EXPECT_TRUE(tests::Proche(coin, c.Fond == clNone ? clWhite : c.Fond, 0));
        // This point lies outside the zone, which starts at 10, 5, so it must stay white even when
        // a black background is asked for.
        EXPECT_TRUE(tests::Proche(image.pixel(2, 2), clWhite, 0));
    }
}

}  // namespace
}  // namespace vx
