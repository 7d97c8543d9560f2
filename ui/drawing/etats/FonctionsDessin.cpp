/*
 * Draws small glyphs with the canvas's own pen and brush, working in whole pixels. The shape
 * drawers set the colours on the canvas, draw, and return a rectangle for layout. Only the check
 * box and radio button save the canvas colours and styles first and restore them at the end; after
 * the other shapes the canvas keeps the new colours and the solid pen. The list ticks are a thin
 * choice over the rectangle, ellipse and block arrow.
 */
#include "ui/drawing/etats/FonctionsDessin.h"

#include <algorithm>
#include <vector>

#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {

void SauverEtatCanvas(const TCanvas& ACanvas, TypeEtatCanvas& AEtat) {
    // The values are listed in the field order of TypeEtatCanvas, with the two colours first and
    // the brush style before the pen style; reordering the struct means reordering this line.
    AEtat = {ACanvas.Pen.Color, ACanvas.Brush.Color, ACanvas.Brush.Style, ACanvas.Pen.Style};
}

void RestaurerEtatCanvas(TCanvas& ACanvas, const TypeEtatCanvas& AEtat) {
    ACanvas.Pen.Color = AEtat.CouleurPlume;
    ACanvas.Brush.Color = AEtat.CouleurPinceau;
    ACanvas.Brush.Style = AEtat.StylePinceau;
    ACanvas.Pen.Style = AEtat.StylePlume;
}

void RemplirRectAlpha(TCanvas& ACanvas, std::uint8_t AAlpha, const TRect& ARect, TColor AFrame,
                      TColor ACouleur) {
    if (ARect.Largeur() <= 0 || ARect.Hauteur() <= 0) return;
    ACanvas.AlphaBlend(ARect, ACouleur, AAlpha);
    if (AFrame == clNone) return;
    // The whole brush is copied because both its colour and its style are replaced for the frame.
    // The pen is not touched.
    const TBrush pinceau = ACanvas.Brush;
    ACanvas.Brush.Color = AFrame;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FrameRect(ARect);
    ACanvas.Brush = pinceau;
}

void RemplirRectCouleurIndexee(TCanvas& ACanvas, const TRect& ARect, int AIndex) {
    // Any index other than 0 gives green, not just 1.
    RemplirRectAlpha(ACanvas, 80, ARect, clNone, AIndex == 0 ? clRed : clGreen);
}

namespace {

// clNone means "keep what the canvas has". The brush style is left alone, so a clear brush stays
// clear and the shape is drawn without a fill; the pen style is always forced to solid.
void AppliquerCouleurs(TCanvas& ACanvas, TColor APlume, TColor APinceau) {
    if (APlume != clNone) ACanvas.Pen.Color = APlume;
    if (APinceau != clNone) ACanvas.Brush.Color = APinceau;
    ACanvas.Pen.Style = psSolid;
}

// APoints must not be empty, since the first point seeds the box. Right and Bottom are the largest
// coordinates themselves, not one past them: points spanning X 0 to 9 and Y 0 to 10 give {0, 0, 9,
// 10}.
TRect BoiteDe(const std::vector<TPoint>& APoints) {
    TRect r{APoints[0].X, APoints[0].Y, APoints[0].X, APoints[0].Y};
    for (const TPoint& p : APoints) {
        r.Left = std::min(r.Left, p.X);
        r.Top = std::min(r.Top, p.Y);
        r.Right = std::max(r.Right, p.X);
        r.Bottom = std::max(r.Bottom, p.Y);
    }
    return r;
}

struct CouleursGlypheGDI {
    TColor Plume, Marque, Fond;
};

// Disabled is tested first, so hovering has no effect on a disabled glyph. Hovering changes only
// the outline, never the mark.
CouleursGlypheGDI CouleursGDI(const TypeEtatCase& AEtat) {
    if (!AEtat.Actif) return {CouleursNeutres[7], CouleursNeutres[7], CouleursNeutres[2]};
    return {AEtat.Survol ? clHighlight : CouleursNeutres[8], CouleursNeutres[8], clWhite};
}

}  // namespace

TRect DessinerFormeCanvas(TCanvas& ACanvas, int X, int Y, int ALargeur, int AHauteur,
                          TypeFormeCanvas AForme, TColor APlume, TColor APinceau) {
    AppliquerCouleurs(ACanvas, APlume, APinceau);
    const TRect r{X, Y, X + ALargeur, Y + AHauteur};
    if (AForme == fcEllipse)
        ACanvas.Ellipse(r);
    else
        ACanvas.Rectangle(r);
    return r;
}

TRect DessinerCaseACocherGDI(TCanvas& ACanvas, int X, int Y, int ATaille, TypeEtatCase AEtat) {
    const CouleursGlypheGDI c = CouleursGDI(AEtat);
    TypeEtatCanvas etat;
    // Must come before the shape is drawn, because DessinerFormeCanvas overwrites the pen and
    // brush.
    SauverEtatCanvas(ACanvas, etat);
    const TRect r =
        DessinerFormeCanvas(ACanvas, X, Y, ATaille, ATaille, fcRectangle, c.Plume, c.Fond);
    if (AEtat.Coche) {
        const int w = ACanvas.Pen.Width;
        ACanvas.Pen.Width = 1;
        ACanvas.Pen.Color = c.Marque;
        const int g = w / 2 + 2;
        const int m = std::max(ATaille / 3, w / 2 + 4);
        for (int k = 0; k < 2 * w; ++k) {
            const TPoint coche[3] = {{X + g, Y + k + ATaille / 2},
                                     {X + m, Y + k + ATaille - g - 2 * w},
                                     {X + ATaille - g, Y + k + g}};
            ACanvas.Polyline(coche);
        }
    }
    RestaurerEtatCanvas(ACanvas, etat);
    return r;
}

TRect DessinerBoutonRadioGDI(TCanvas& ACanvas, int X, int Y, int ATaille, TypeEtatCase AEtat) {
    const CouleursGlypheGDI c = CouleursGDI(AEtat);
    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    const int s = TailleImpaire(ATaille, true);
    const TRect r = DessinerFormeCanvas(ACanvas, X, Y, s, s, fcEllipse, c.Plume, c.Fond);
    if (AEtat.Coche) {
        // The dot is inset by about a quarter on each side: s = 13 gives d = 4 and a dot of 5.
        // When less than 2 pixels would remain, as with s = 5 (d = 2, leaving 1), the inset is
        // dropped and the dot fills the whole circle so that the checked state still shows.
        int d = s / 4 + 1;
        if (s - 2 * d < 2) d = 0;
        DessinerFormeCanvas(ACanvas, X + d, Y + d, s - 2 * d, s - 2 * d, fcEllipse, c.Marque,
                            c.Marque);
    }
    RestaurerEtatCanvas(ACanvas, etat);
    return r;
}

TRect DessinerTriangle(TCanvas& ACanvas, int X, int Y, int ATaille, int AGenre, TColor APlume,
                       TColor APinceau) {
    if (AGenre < 0 || AGenre > 4) return {};
    const int s = TailleImpaire(ATaille, AGenre != 4);
    // h is the depth of the triangle from base to tip, half of the base. For s = 9 it is 5, and
    // kind 0 has its tip at (0,5) and its base from (5,0) to (5,10), so the tip sits exactly
    // halfway. Kind 4 does not use it: it is a right triangle with legs of s.
    const int h = s / 2 + 1;
    const int p = ACanvas.Pen.Width;
    std::vector<TPoint> points;
    TRect r;
    switch (AGenre) {
        case 0:
            points = {{X + h, Y}, {X, Y + h}, {X + h, Y + s + 1}};
            r = {X, Y, X + h, Y + s + 1};
            break;
        case 1:
            points = {{X, Y}, {X + h, Y + h}, {X, Y + s + 1}};
            r = {X, Y, X + h, Y + s + 1};
            break;
        case 2:
            points = {{X, Y + h}, {X + h, Y}, {X + s + 1, Y + h}};
            r = {X, Y, X + s + 1, Y + h};
            break;
        case 3:
            points = {{X, Y}, {X + h, Y + h}, {X + s + 1, Y}};
            r = {X, Y, X + s + 1 + p, Y + h + p};
            break;
        default:
            points = {{X, Y + s}, {X + s, Y + s}, {X + s, Y}};
            r = {X, Y, X + s + p, Y + s + p};
            break;
    }
    // Unlike the other shapes, both colours are assigned as given, without the clNone test, and
    // the brush is forced to solid so the triangle is always filled.
    ACanvas.Pen.Color = APlume;
    ACanvas.Brush.Color = APinceau;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Polygon(points);
    return r;
}

TRect DessinerFlecheBloc(TCanvas& ACanvas, int X, int Y, int ATaille, int ADirection, TColor APlume,
                         TColor APinceau) {
    const int s = TailleImpaire(ATaille, true);
    // q is the margin beside the shaft, one third of the size. With s = 9 at the origin, q = 3,
    // mid = 4 and bas = 9: the left arrow has its tip at (0,5), a head from Y 0 to 10 and a shaft
    // from Y 3 to 7, all symmetric about Y = 5.
    const int q = s / 3, mid = Y + s / 2, cx = X + s / 2, bas = Y + s;
    std::vector<TPoint> p;
    switch (ADirection) {
        case 0:
            p = {{X, mid + 1},         {cx + 1, Y},           {cx + 1, Y + q},  {X + s, Y + q},
                 {X + s, bas - q + 1}, {cx + 1, bas - q + 1}, {cx + 1, bas + 1}};
            break;
        case 1:
            p = {{X, Y + q},    {cx, Y + q},       {cx, Y},         {X + s, mid + 1},
                 {cx, bas + 1}, {cx, bas - q + 1}, {X, bas - q + 1}};
            break;
        case 2:
            p = {{X, mid + 1},         {cx + 1, Y},  {X + s + 1, mid + 1}, {X + s - q + 1, mid + 1},
                 {X + s - q + 1, bas}, {X + q, bas}, {X + q, mid + 1}};
            break;
        case 3:
            p = {{X, mid},           {X + q, mid},         {X + q, Y},
                 {X + s - q + 1, Y}, {X + s - q + 1, mid}, {X + s + 1, mid},
                 {cx + 1, bas}};
            break;
        default:
            // An unknown direction leaves before the colours are applied, so the canvas is
            // unchanged.
            return {};
    }
    AppliquerCouleurs(ACanvas, APlume, APinceau);
    ACanvas.Polygon(p);
    return BoiteDe(p);
}

// ATaille is the side of the square and circle but only the length of the bar and dash, whose
// heights are fixed. X, Y is the top left corner in each case, so a caller that wants a thin tick
// centred on a text line must offset Y itself.
TRect DrawTick(TCanvas& ACanvas, int X, int Y, int ATaille, TypeTick AGenre, TColor APlume,
               TColor APinceau) {
    switch (AGenre) {
        case tkSquare:
            return DessinerFormeCanvas(ACanvas, X, Y, ATaille, ATaille, fcRectangle, APlume,
                                       APinceau);
        case tkCircle:
            return DessinerFormeCanvas(ACanvas, X, Y, ATaille, ATaille, fcEllipse, APlume,
                                       APinceau);
        case tkBar:
            return DessinerFormeCanvas(ACanvas, X, Y, ATaille, 2, fcRectangle, APlume, APinceau);
        case tkDash:
            // The dash is one pixel high: filled in the pen's colour.
            return DessinerFormeCanvas(ACanvas, X, Y, ATaille, 1, fcRectangle, APlume, APlume);
        case tkArrow:
            return DessinerFlecheBloc(ACanvas, X, Y, ATaille, 1, APlume, APinceau);
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace vx
