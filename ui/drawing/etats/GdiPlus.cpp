/*
 * Draws anti-aliased shapes from the pen and brush held by the canvas. Colours, pens and brushes
 * are first converted to their GDI+ style counterparts, rectangles are turned into float ones, and
 * the result goes to a TGPGraphics. Outlines are moved inwards by half the pen so they stay inside
 * the given rectangle, while plain fills cover it entirely. The simple shapes rest on these
 * conversions; the composed glyphs, pills, tabs and labels build paths on top and mix in canvas
 * drawing for text, images and straight bars. Because the canvas is shared state, pen and brush
 * must be set before the helpers that read them.
 */
#include "ui/drawing/etats/GdiPlus.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"

namespace vx {

namespace {

constexpr int kHachureDiagonaleMontante = 21;

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Arrondi(double AValeur) {
    return static_cast<int>(std::nearbyint(AValeur));
}

TGPRectF EnRectF(const TRect& R) {
    return {static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Largeur()),
            static_cast<float>(R.Hauteur())};
}

struct CouleursGlyphe {
    TColor Cadre, Marque, Fond;
};

// Rond changes the frame colour, which is why each glyph drawer sets it before calling. Disabled
// is tested first and hides hovering; Partiel only lightens the mark.
CouleursGlyphe CouleursDuGlyphe(const TypeEtatCase& AEtat) {
    if (!AEtat.Actif)
        return {CouleursNeutres[5], AEtat.Partiel ? CouleursNeutres[5] : CouleursNeutres[7],
                CouleursNeutres[2]};
    const TColor cadre =
        AEtat.Survol ? clHighlight : (AEtat.Rond ? CouleursNeutres[7] : TColor(0xB0B0B0));
    return {cadre, AEtat.Partiel ? TColor(0x999999) : clBlack, clWhite};
}

// The pill of the switch and of DessinerPilule: two half circles joined.
TGPGraphicsPath CheminPilule(const TGPRectF& R) {
    TGPGraphicsPath chemin;
    const float d = R.Hauteur;
    // Angles are in degrees, clockwise from the right. The left arc goes from the top through the
    // left to the bottom, the right one from the bottom back to the top, and closing the figure
    // adds the top edge. With a width of 40 and a height of 10, the right arc's square starts at
    // 30. The width should be at least the height, or the two squares cross over.
    chemin.AddArc(R.X, R.Y, d, d, -90, -180);
    chemin.AddArc(R.X + R.Largeur - d, R.Y, d, d, 90, -180);
    chemin.CloseFigure();
    return chemin;
}

// D is the size of the square around each corner arc, so the corner radius is D / 2. The extra 1
// keeps the outline on the last pixel inside Right and Bottom: with Left = 0, Right = 20 and D =
// 6, the right arcs span 13 to 19. The arcs are added clockwise so that the joining lines form the
// sides.
TGPGraphicsPath CheminArrondi(const TRect& R, float D) {
    TGPGraphicsPath chemin;
    const auto l = static_cast<float>(R.Left), t = static_cast<float>(R.Top);
    const auto r = static_cast<float>(R.Right), b = static_cast<float>(R.Bottom);
    chemin.AddArc(l, t, D, D, 180, 90);
    chemin.AddArc(r - D - 1, t, D, D, 270, 90);
    chemin.AddArc(r - D - 1, b - D - 1, D, D, 0, 90);
    chemin.AddArc(l, b - D - 1, D, D, 90, 90);
    chemin.CloseFigure();
    return chemin;
}

TGPBrush PinceauPlein(TColor ACouleur, std::uint8_t AAlpha) {
    TGPBrush p;
    p.Couleur = CouleurGP(ACouleur, AAlpha);
    return p;
}

TGPPen PlumeSimple(TColor ACouleur, float ALargeur) {
    TGPPen p;
    p.Couleur = CouleurGP(ACouleur, 0);
    p.Largeur = ALargeur;
    return p;
}

}  // namespace

TGPRectF RectVersGPRect(const TRect& ARect) {
    return EnRectF(ARect);
}

TRect GPRectVersRect(const TGPRectF& ARect) {
    // Position and size are each truncated, and the right edge is rebuilt from the truncated
    // values: X = 1.5 with a width of 3.5 gives 1 to 4, although the float edge lies at 5.
    const int x = static_cast<int>(ARect.X), y = static_cast<int>(ARect.Y);
    return {x, y, x + static_cast<int>(ARect.Largeur), y + static_cast<int>(ARect.Hauteur)};
}

// Each call needs a matching RestaurerDC, in nested order, as the device context states form a
// stack.
void SauverDC(TCanvas& ACanvas) {
    ACanvas.SaveDC();
}

void RestaurerDC(TCanvas& ACanvas) {
    ACanvas.RestoreDC();
}

TGPGraphics CreerGraphicsLisse(TCanvas& ACanvas) {
    return TGPGraphics(ACanvas);
}

TGPColor CouleurGP(TColor ACouleur, std::uint8_t AAlpha) {
    const TColor c = ColorToRGB(ACouleur);
    // Alpha 0 stands for opaque, so callers pass 0 when they want no translucency; the faintest
    // result is alpha 1. ColorToRGB comes first because a system colour such as clHighlight has no
    // usable components until it is resolved.
    return MakeColor(AAlpha == 0 ? 255 : AAlpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

// A clear pen comes out solid here, so code that draws with this pen must test for psClear
// beforehand, as the outline functions below do.
TGPPen PlumeGP(const TPen& APlume) {
    TGPPen p = PlumeSimple(APlume.Color, static_cast<float>(APlume.Width));
    switch (APlume.Style) {
        case psDash:
            p.Tirets = DashStyleDash;
            break;
        case psDot:
            p.Tirets = DashStyleDot;
            break;
        case psDashDot:
            p.Tirets = DashStyleDashDot;
            break;
        case psDashDotDot:
            p.Tirets = DashStyleDashDotDot;
            break;
        default:
            // The anti-aliased family has no user dashes: solid, as the
            // clear, inside-frame and alternate styles.
            p.Tirets = DashStyleSolid;
            break;
    }
    return p;
}

TGPBrush PinceauGP(const TCanvas& ACanvas, int AHachure, std::uint8_t AAlpha) {
    if (AHachure == kHachurePleine) return PinceauPlein(ACanvas.Brush.Color, AAlpha);
    TGPBrush p;
    // With a hatch, the pen colour gives the lines, always opaque, and the brush colour gives the
    // ground between them. AAlpha therefore affects only the ground.
    p.Couleur = CouleurGP(ACanvas.Pen.Color, 0);
    p.Hachure = AHachure;
    p.Fond = CouleurGP(ACanvas.Brush.Color, AAlpha);
    return p;
}

TGPRectF RectGPDansPlume(const TCanvas& ACanvas, const TRect& ARect) {
    const int w = ACanvas.Pen.Width;
    // Half the pen width rounded up: widths 1 and 2 give 1, widths 3 and 4 give 2. A pen is
    // centred on its path, so this keeps the stroke within ARect; a width of 20 with a pen of 3
    // leaves a path 16 wide. ARect must be larger than twice the inset, as the size is not
    // clamped.
    const int retrait = w % 2 + w / 2;
    return {static_cast<float>(ARect.Left + retrait), static_cast<float>(ARect.Top + retrait),
            static_cast<float>(ARect.Largeur() - 2 * retrait),
            static_cast<float>(ARect.Hauteur() - 2 * retrait)};
}

void GPEllipse(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect) {
    if (ACanvas.Pen.Style == psClear) return;
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    AGraphics.DrawEllipse(PlumeGP(ACanvas.Pen), r.X, r.Y, r.Largeur, r.Hauteur);
}

void GPEllipseRemplie(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                      std::uint8_t AAlpha, int AHachure) {
    if (ACanvas.Brush.Style == bsClear) return;
    // Fills use the full rectangle, without the pen inset, so an outline drawn over one with the
    // same ARect lies inside its edge.
    const TGPRectF r = EnRectF(ARect);
    AGraphics.FillEllipse(PinceauGP(ACanvas, AHachure, AAlpha), r.X, r.Y, r.Largeur, r.Hauteur);
}

void GPRectangle(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                 int AHachure) {
    // Fill and outline are tested separately, so a clear brush gives a frame only and a clear pen
    // a fill only. The fill goes first or it would cover the outline.
    if (ACanvas.Brush.Style != bsClear) {
        const TGPRectF r = EnRectF(ARect);
        AGraphics.FillRectangle(PinceauGP(ACanvas, AHachure, AAlpha), r.X, r.Y, r.Largeur,
                                r.Hauteur);
    }
    if (ACanvas.Pen.Style != psClear) {
        const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
        AGraphics.DrawRectangle(PlumeGP(ACanvas.Pen), r.X, r.Y, r.Largeur, r.Hauteur);
    }
}

void GPLigne(TGPGraphics& AGraphics, TCanvas& ACanvas, TPoint A, TPoint B) {
    if (ACanvas.Pen.Style == psClear) return;
    AGraphics.DrawLine(PlumeGP(ACanvas.Pen), static_cast<float>(A.X), static_cast<float>(A.Y),
                       static_cast<float>(B.X), static_cast<float>(B.Y));
}

namespace {

// ADernier is the index of the last point to use, not a count: with 5 points, 2 takes three of
// them and 9 is cut down to all five. A negative index or an empty array gives no points. The size
// is cast to int before subtracting, since an unsigned 0 - 1 would wrap around.
std::vector<QPointF> PointsJusqua(const TPointArr& APoints, int ADernier) {
    std::vector<QPointF> points;
    const int fin = std::min(ADernier, static_cast<int>(APoints.size()) - 1);
    for (int i = 0; i <= fin; ++i)
        points.emplace_back(static_cast<float>(APoints[i].X), static_cast<float>(APoints[i].Y));
    return points;
}

}  // namespace

void GPPolyligne(TGPGraphics& AGraphics, TCanvas& ACanvas, const TPointArr& APoints, int ADernier) {
    if (ACanvas.Pen.Style == psClear) return;
    const std::vector<QPointF> points = PointsJusqua(APoints, ADernier);
    // A line needs two points and a filled area three; with fewer, nothing is drawn.
    if (points.size() < 2) return;
    AGraphics.DrawLines(PlumeGP(ACanvas.Pen), points);
}

void GPPolygoneRempli(TGPGraphics& AGraphics, TCanvas& ACanvas, const TPointArr& APoints,
                      int ADernier, std::uint8_t AAlpha, int AHachure) {
    if (ACanvas.Brush.Style == bsClear) return;
    const std::vector<QPointF> points = PointsJusqua(APoints, ADernier);
    if (points.size() < 3) return;
    AGraphics.FillPolygon(PinceauGP(ACanvas, AHachure, AAlpha), points);
}

void GPSecteurRempli(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
                     float ABalayage, std::uint8_t AAlpha, int AHachure) {
    if (ACanvas.Brush.Style == bsClear) return;
    const TGPRectF r = EnRectF(ARect);
    AGraphics.FillPie(PinceauGP(ACanvas, AHachure, AAlpha), r.X, r.Y, r.Largeur, r.Hauteur, ADebut,
                      ABalayage);
}

// Strokes only the curve, whereas GPSecteur also draws the two radii to the centre. Both take a
// start angle and a sweep, not an end angle.
void GPArc(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
           float ABalayage) {
    if (ACanvas.Pen.Style == psClear) return;
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    AGraphics.DrawArc(PlumeGP(ACanvas.Pen), r.X, r.Y, r.Largeur, r.Hauteur, ADebut, ABalayage);
}

void GPSecteur(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
               float ABalayage) {
    if (ACanvas.Pen.Style == psClear) return;
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    AGraphics.DrawPie(PlumeGP(ACanvas.Pen), r.X, r.Y, r.Largeur, r.Hauteur, ADebut, ABalayage);
}

void DessinerCaseACocher(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                         TypeEtatCase AEtat) {
    AEtat.Rond = false;
    const CouleursGlyphe c = CouleursDuGlyphe(AEtat);
    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    // The box is a square with the height of ARect, placed at its left edge; the rest of the width
    // stays free, for instance for a caption.
    const TRect boite{ARect.Left, ARect.Top, ARect.Left + ARect.Hauteur(), ARect.Bottom};
    ACanvas.Brush.Color = c.Fond;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Pen.Color = c.Cadre;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Rectangle(boite);
    const int taille = boite.Hauteur();
    // Both sizes follow the box but never fall below 2, so small boxes keep a visible mark. A box
    // of 20 gives a stroke of 2 and an inset of 4 (3.8 rounded); a box of 13 gives 2 and 2.
    const int w = std::max(2, Arrondi(taille * 0.1));
    const int retrait = std::max(2, Arrondi(taille * 0.19));
    // Partial wins over checked. The hatch takes the frame colour and stays inside the border: a
    // box from 0 to 20 is hatched from 2 to 17.
    if (AEtat.Partiel) {
        const TRect hachures{boite.Left + w, boite.Top + w, boite.Right - w - 1,
                             boite.Bottom - w - 1};
        TGPBrush p;
        p.Couleur = CouleurGP(c.Cadre, 0);
        p.Hachure = kHachureDiagonaleMontante;
        p.Fond = CouleurGP(c.Fond, 0);
        const TGPRectF r = EnRectF(hachures);
        AGraphics.FillRectangle(p, r.X, r.Y, r.Largeur, r.Hauteur);
    } else if (AEtat.Coche) {
        const auto f = [](int V) { return static_cast<float>(V); };
        // Left end, low point and right end of the tick. For a box of 20 at the origin they are
        // (4,10), (8,15) and (16,4).
        const QPointF coche[3] = {{f(boite.Left + retrait), f(boite.Bottom - boite.Hauteur() / 2)},
                                  {f(boite.Left + static_cast<int>(boite.Largeur() * 2.0 / 5)),
                                   f(boite.Bottom - retrait - 1)},
                                  {f(boite.Right - retrait), f(boite.Top + retrait)}};
        AGraphics.DrawLines(PlumeSimple(c.Marque, static_cast<float>(w)), coche);
    }
    RestaurerEtatCanvas(ACanvas, etat);
}

void DessinerBoutonRadio(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                         TypeEtatCase AEtat) {
    AEtat.Rond = true;
    const CouleursGlyphe c = CouleursDuGlyphe(AEtat);
    // The width is stored on the canvas, not just in a local, because RectGPDansPlume reads it
    // there to place the ring.
    ACanvas.Pen.Width = Arrondi(ARect.Largeur() * 0.1);
    ACanvas.Pen.Color = c.Cadre;
    const TGPRectF tout = EnRectF(ARect);
    // The ground fills the whole circle first, then the ring and the dot go over it.
    AGraphics.FillEllipse(PinceauPlein(c.Fond, 0), tout.X, tout.Y, tout.Largeur, tout.Hauteur);
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    AGraphics.DrawEllipse(PlumeSimple(c.Cadre, static_cast<float>(ACanvas.Pen.Width)), r.X, r.Y,
                          r.Largeur, r.Hauteur);
    if (AEtat.Coche) {
        // The dot is inset from the ring's path, not from ARect. For a width of 20, the pen is 2,
        // the path runs from 1 to 19, and an inset of 4 gives a dot from 5 to 15.
        const auto retrait = static_cast<float>(std::max(2, Arrondi(ARect.Largeur() * 0.19)));
        AGraphics.FillEllipse(PinceauPlein(c.Marque, 0), r.X + retrait, r.Y + retrait,
                              r.Largeur - 2 * retrait, r.Hauteur - 2 * retrait);
    }
}

void DessinerInterrupteur(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                          TypeEtatCase AEtat, int ALargeurPlume96) {
    AEtat.Rond = true;
    const CouleursGlyphe c = CouleursDuGlyphe(AEtat);
    // The inset comes from the canvas's current pen width, while the stroke below takes its width
    // from ALargeurPlume96, scaled for the screen.
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    const TGPGraphicsPath pilule = CheminPilule(r);
    AGraphics.FillPath(PinceauPlein(c.Fond, 0), pilule);
    AGraphics.DrawPath(
        PlumeSimple(c.Cadre, static_cast<float>(VXDPI::ValeurSelonDPI(ALargeurPlume96))), pilule);
    const int h = static_cast<int>(r.Hauteur);
    // The knob is two thirds of the inner height and is centred in the half circle at one end:
    // height 18 gives a knob of 12 with 3 around it. In a pill 40 wide, the checked knob goes from
    // 25 to 37, as far from the right end as the unchecked one is from the left.
    const int g = static_cast<int>(h * 2.0 / 3);
    const int o = (h - g) / 2;
    const float gauche = AEtat.Coche ? r.X + r.Largeur - r.Hauteur : r.X;
    AGraphics.FillEllipse(PinceauPlein(c.Marque, 0), gauche + static_cast<float>(o),
                          r.Y + static_cast<float>(o), static_cast<float>(g),
                          static_cast<float>(g));
}

void DessinerPilule(TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha) {
    const bool remplir = ACanvas.Brush.Style != bsClear;
    const bool tracer = ACanvas.Pen.Style != psClear;
    if (!remplir && !tracer) return;
    TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
    TRect rect = ARect;
    if (tracer) {
        const int w = ACanvas.Pen.Width;
        // This shrinking adds to the inset of RectGPDansPlume: a drawn pen of 2 moves the path in
        // by 2 + 1 = 3 on each side. With a clear pen only the second inset applies, so a pill
        // that is merely filled is slightly larger than an outlined one.
        rect = {rect.Left + w, rect.Top + w, rect.Right - w, rect.Bottom - w};
    }
    const TGPGraphicsPath chemin = CheminPilule(RectGPDansPlume(ACanvas, rect));
    if (remplir) graphics.FillPath(PinceauPlein(ACanvas.Brush.Color, AAlpha), chemin);
    if (tracer) graphics.DrawPath(PlumeGP(ACanvas.Pen), chemin);
}

void DessinerOnglet(TCanvas& ACanvas, const TRect& ARect, int ACote, int ARayon,
                    std::uint8_t AAlpha) {
    if (ACanvas.Brush.Style == bsClear) return;
    // The scaled ARayon is used as the size of the arcs' square, so the visible corner radius is
    // half of it.
    const auto d = static_cast<float>(VXDPI::ValeurSelonDPI(ARayon));
    const auto l = static_cast<float>(ARect.Left), t = static_cast<float>(ARect.Top);
    const auto r = static_cast<float>(ARect.Right), b = static_cast<float>(ARect.Bottom);
    TGPGraphicsPath chemin;
    // ACote names the side whose two corners are rounded: 0 top, 1 right, 2 bottom, 3 left. The
    // opposite side stays straight. Pieces are added clockwise, since each one is joined to the
    // end of the one before; another order would make the outline cross itself.
    switch (ACote) {
        case 0:
            chemin.AddArc(l, t, d, d, 180, 90);
            chemin.AddArc(r - d - 1, t, d, d, 270, 90);
            chemin.AddLine(r - 1, b, l, b);
            break;
        case 1:
            chemin.AddArc(r - d - 1, t, d, d, 270, 90);
            chemin.AddArc(r - d - 1, b - d - 1, d, d, 0, 90);
            chemin.AddLine(l, b, l, t);
            break;
        case 2:
            chemin.AddArc(r - d - 1, b - d - 1, d, d, 0, 90);
            chemin.AddArc(l, b - d - 1, d, d, 90, 90);
            chemin.AddLine(l, t, r - 1, t);
            break;
        case 3:
            chemin.AddArc(l, t, d, d, 180, 90);
            chemin.AddLine(r - 1, t, r - 1, b);
            chemin.AddArc(l, b - d - 1, d, d, 90, 90);
            break;
        default:
            // An unknown side leaves before a drawing surface is created.
            return;
    }
    chemin.CloseFigure();
    TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
    graphics.FillPath(PinceauPlein(ACanvas.Brush.Color, AAlpha), chemin);
}

TRect DessinerEtiquetteFleche(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& AAncre,
                              int ALargeurMax, StringView ATexte, int ACote, TColor ARemplissage,
                              TColor ACadre) {
    const TPoint e = ACanvas.TextExtent(ATexte);
    const int h = TailleImpaire(static_cast<int>(e.Y * 1.2), true);
    const int r = h - 1;
    // The width is that of the text plus room for the rounded end and the arrow: with h = 19 and a
    // text of 50, w is 86. A positive ALargeurMax caps it; 0 or less means no limit.
    int w = 2 * h + e.X - 2;
    if (ALargeurMax > 0) w = std::min(w, ALargeurMax);
    // With ACote 1 the label ends at the anchor and its tip points right; otherwise it starts
    // there and points left. The label is centred on the anchor's Top, so h = 19 starts 9 above
    // it, which puts the tip level with the anchor.
    const int x = ACote == 1 ? AAncre.Left - w : AAncre.Left;
    const int haut = AAncre.Top - h / 2;
    const TGPRectF R = RectGPDansPlume(ACanvas, {x, haut, x + w, haut + h});
    const float X = R.X, Y = R.Y, W = R.Largeur, H = R.Hauteur;
    const auto fr = static_cast<float>(r), demi = static_cast<float>(r / 2);
    TGPGraphicsPath chemin;
    if (ACote == 1) {
        // Both variants run anticlockwise. Here the round end comes first, then the bottom, the
        // tip and the top of the arrow; in the other branch the arrow comes first and the round
        // end last.
        chemin.AddArc(X, Y - 1, fr, fr, -90, -180);
        chemin.AddLine(X + W - demi, Y + H, X + W, Y + demi);
        chemin.AddLine(X + W, Y + demi, X + W - demi, Y - 1);
    } else {
        chemin.AddLine(X + demi, Y - 1, X, Y + demi);
        chemin.AddLine(X, Y + demi, X + demi, Y + H);
        chemin.AddArc(X + W - fr, Y - 1, fr, fr, 90, -180);
    }
    chemin.CloseFigure();
    AGraphics.FillPath(PinceauPlein(ARemplissage, 0), chemin);
    AGraphics.DrawPath(PlumeSimple(ACadre, 1), chemin);
    const TRect resultat = GPRectVersRect(R);
    const TColor pinceau = ACanvas.Brush.Color;
    // A clear brush keeps the text from painting a background over the label.
    ACanvas.Brush.Style = bsClear;
    VXDrawText::DessinerTexteAligneDansRect(
        ACanvas, {resultat.Left, resultat.Top - 1, resultat.Right, resultat.Bottom - 1}, ATexte,
        taCenter, {dtoSingleLine}, clNone);
    ACanvas.Brush.Color = pinceau;
    return resultat;
}

// The pill draws on a smooth surface of its own.
void DessinerChip(TGPGraphics&, TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                  const TGraphic* AImage, int APosition) {
    // Position 2 draws nothing at all and leaves the canvas untouched. Otherwise 0 puts the image
    // on the left and other values put it on the right.
    if (APosition == 2) return;
    const TPenStyle stylePlume = ACanvas.Pen.Style;
    const TBrushStyle stylePinceau = ACanvas.Brush.Style;
    // First pass: with the pen cleared, DessinerPilule only fills. The outline is left for a
    // second pass at the end, over the image and text.
    ACanvas.Pen.Style = psClear;
    ACanvas.Brush.Style = bsSolid;
    DessinerPilule(ACanvas, ARect, 0);
    // Half the height is kept free at both ends so that the content stays out of the round parts.
    const int demi = ARect.Hauteur() / 2;
    TRect interieur{ARect.Left + demi, ARect.Top, ARect.Right - demi, ARect.Bottom};
    const int m = VXDPI::ValeurSelonDPI(2), g = VXDPI::ValeurSelonDPI(3);
    if (AImage != nullptr) {
        const TRect zone{interieur.Left, interieur.Top + m, interieur.Right, interieur.Bottom - m};
        TRect image;
        // When no image rectangle can be computed, the image is skipped and the text keeps the
        // full inner width. Otherwise the text gives up the image's side plus the gap: an inner
        // area from 10 to 90 with an image from 10 to 26 and g = 3 leaves 29 to 90.
        if (CalculerRectAjuste(zone, AImage, APosition == 0 ? taLeftJustify : taRightJustify,
                               vaCenter, image)) {
            if (APosition == 0)
                interieur.Left = image.Right + g;
            else
                interieur.Right = image.Left - g;
            image.Top = interieur.Top + m;
            image.Bottom = interieur.Bottom - m;
            DessinerGraphicAjuste(ACanvas, image, AImage, taLeftJustify, vaCenter);
        }
    }
    // The clear brush serves twice: the text gets no background, and the second pill pass draws
    // its outline without filling over the content.
    ACanvas.Brush.Style = bsClear;
    VXDrawText::DessinerTexteAligneDansRect(ACanvas, interieur, ATexte, taCenter, {dtoSingleLine},
                                            clNone);
    if (stylePlume != psClear) {
        ACanvas.Pen.Style = stylePlume;
        DessinerPilule(ACanvas, ARect, 0);
    }
    ACanvas.Pen.Style = stylePlume;
    ACanvas.Brush.Style = stylePinceau;
}

void DessinerRectangleArrondi(TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                              int ARayon) {
    TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
    const auto d = static_cast<float>(VXDPI::ValeurSelonDPI(ARayon));
    if (ACanvas.Brush.Style != bsClear)
        graphics.FillPath(PinceauPlein(ACanvas.Brush.Color, AAlpha), CheminArrondi(ARect, d));
    if (ACanvas.Pen.Style == psClear) return;
    // The outline is always solid and one pixel wide, whatever dash style the canvas pen has;
    // thickness comes from repeating it below.
    const TGPPen plume = PlumeSimple(ACanvas.Pen.Color, 1);
    TRect r = ARect;
    graphics.DrawPath(plume, CheminArrondi(r, d));
    // Each extra pixel of width takes two outlines, one moved in sideways and one then moved in
    // vertically, so that neighbouring corner curves stay close together. A width of 3 gives 1 + 2
    // * 2 = 5 outlines, growing inwards from ARect.
    for (int i = 1; i < ACanvas.Pen.Width; ++i) {
        r = {r.Left + 1, r.Top, r.Right - 1, r.Bottom};
        graphics.DrawPath(plume, CheminArrondi(r, d));
        r = {r.Left, r.Top + 1, r.Right, r.Bottom - 1};
        graphics.DrawPath(plume, CheminArrondi(r, d));
    }
}

void DessinerTroisPoints(TCanvas& ACanvas, const TRect& ARect, int ATaillePoint, TColor ACouleur) {
    if (ACanvas.Brush.Style == bsClear) return;
    const int a = ATaillePoint;
    const int d = std::max(1, a / 3);
    TRect point = AlignerRect(a, a, ARect, taLeftJustify, vaCenter);
    // Half of what three dots and two gaps leave free. With a = 6, d = 2 and a width of 40, the
    // dots take 22 and start at 9, 17 and 25, leaving 9 on the right too. In a narrower rectangle
    // the offset turns negative and the dots spill over both sides.
    const int decalage = (ARect.Largeur() - 3 * a - 2 * d) / 2;
    point = {point.Left + decalage, point.Top, point.Right + decalage, point.Bottom};
    ACanvas.Brush.Color = ACouleur == clNone ? VXJeuxCouleurs::CouleurTexte(true) : ACouleur;
    TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
    for (int i = 0; i < 3; ++i) {
        const TGPRectF r = EnRectF(point);
        graphics.FillEllipse(PinceauPlein(ACanvas.Brush.Color, 0), r.X, r.Y, r.Largeur, r.Hauteur);
        point = {point.Left + a + d, point.Top, point.Right + a + d, point.Bottom};
    }
}

void DessinerPlusDansCercle(TGPGraphics& AGraphics, TCanvas& ACanvas, TColor ACouleur,
                            const TRect& ARect) {
    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    // TypeEtatCanvas does not hold the pen width, so it is saved here and put back separately at
    // the end.
    const int largeurPlume = ACanvas.Pen.Width;
    const int c = TaillePaire(std::min(ARect.Largeur(), ARect.Hauteur()), false);
    const TRect carre = AlignerRect(c, c, ARect, taCenter, vaCenter);
    const int u = VXDPI::ValeurSelonDPI(1);
    ACanvas.Pen.Color = ACouleur;
    ACanvas.Pen.Style = psSolid;
    // Colour, style and width must be on the canvas before GPEllipse, which takes its pen from
    // there.
    ACanvas.Pen.Width = u;
    GPEllipse(AGraphics, ACanvas, carre);
    ACanvas.Pen.Width = 1;
    const TRect barres{carre.Left + 3 * u, carre.Top + 3 * u, carre.Right - 3 * u,
                       carre.Bottom - 3 * u};
    // An even bar thickness in an even square centres without a remainder: for a square of 20 with
    // u = 1, the bars run from 3 to 17, and with t = 2 each lies at 9 to 11, leaving 6 on both
    // sides.
    const int t = TaillePaire(u, true);
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    const int cy = barres.Top + (barres.Hauteur() - t) / 2;
    const int cx = barres.Left + (barres.Largeur() - t) / 2;
    // The bars are filled rectangles, not lines, so their edges fall on whole pixels and stay
    // sharp next to the smooth circle.
    ACanvas.FillRect({barres.Left, cy, barres.Right, cy + t});
    ACanvas.FillRect({cx, barres.Top, cx + t, barres.Bottom});
    RestaurerEtatCanvas(ACanvas, etat);
    ACanvas.Pen.Width = largeurPlume;
}

}  // namespace vx
