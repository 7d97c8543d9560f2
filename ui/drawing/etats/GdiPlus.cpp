#include "ui/drawing/etats/GdiPlus.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"

namespace vx {

namespace {

constexpr int kHachureDiagonaleMontante = 21;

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
    chemin.AddArc(R.X, R.Y, d, d, -90, -180);
    chemin.AddArc(R.X + R.Largeur - d, R.Y, d, d, 90, -180);
    chemin.CloseFigure();
    return chemin;
}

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

TGPGraphics CreerGraphicsLisse(TCanvas& ACanvas) {
    return TGPGraphics(ACanvas);
}

TGPColor CouleurGP(TColor ACouleur, std::uint8_t AAlpha) {
    const TColor c = ColorToRGB(ACouleur);
    return MakeColor(AAlpha == 0 ? 255 : AAlpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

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
    p.Couleur = CouleurGP(ACanvas.Pen.Color, 0);
    p.Hachure = AHachure;
    p.Fond = CouleurGP(ACanvas.Brush.Color, AAlpha);
    return p;
}

TGPRectF RectGPDansPlume(const TCanvas& ACanvas, const TRect& ARect) {
    const int w = ACanvas.Pen.Width;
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
    const TGPRectF r = EnRectF(ARect);
    AGraphics.FillEllipse(PinceauGP(ACanvas, AHachure, AAlpha), r.X, r.Y, r.Largeur, r.Hauteur);
}

void GPRectangle(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                 int AHachure) {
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

void DessinerCaseACocher(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                         TypeEtatCase AEtat) {
    AEtat.Rond = false;
    const CouleursGlyphe c = CouleursDuGlyphe(AEtat);
    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    const TRect boite{ARect.Left, ARect.Top, ARect.Left + ARect.Hauteur(), ARect.Bottom};
    ACanvas.Brush.Color = c.Fond;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Pen.Color = c.Cadre;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Rectangle(boite);
    const int taille = boite.Hauteur();
    const int w = std::max(2, Arrondi(taille * 0.1));
    const int retrait = std::max(2, Arrondi(taille * 0.19));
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
    ACanvas.Pen.Width = Arrondi(ARect.Largeur() * 0.1);
    ACanvas.Pen.Color = c.Cadre;
    const TGPRectF tout = EnRectF(ARect);
    AGraphics.FillEllipse(PinceauPlein(c.Fond, 0), tout.X, tout.Y, tout.Largeur, tout.Hauteur);
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    AGraphics.DrawEllipse(PlumeSimple(c.Cadre, static_cast<float>(ACanvas.Pen.Width)), r.X, r.Y,
                          r.Largeur, r.Hauteur);
    if (AEtat.Coche) {
        const auto retrait = static_cast<float>(std::max(2, Arrondi(ARect.Largeur() * 0.19)));
        AGraphics.FillEllipse(PinceauPlein(c.Marque, 0), r.X + retrait, r.Y + retrait,
                              r.Largeur - 2 * retrait, r.Hauteur - 2 * retrait);
    }
}

void DessinerInterrupteur(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                          TypeEtatCase AEtat, int ALargeurPlume96) {
    AEtat.Rond = true;
    const CouleursGlyphe c = CouleursDuGlyphe(AEtat);
    const TGPRectF r = RectGPDansPlume(ACanvas, ARect);
    const TGPGraphicsPath pilule = CheminPilule(r);
    AGraphics.FillPath(PinceauPlein(c.Fond, 0), pilule);
    AGraphics.DrawPath(
        PlumeSimple(c.Cadre, static_cast<float>(VXDPI::ValeurSelonDPI(ALargeurPlume96))), pilule);
    const int h = static_cast<int>(r.Hauteur);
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
        rect = {rect.Left + w, rect.Top + w, rect.Right - w, rect.Bottom - w};
    }
    const TGPGraphicsPath chemin = CheminPilule(RectGPDansPlume(ACanvas, rect));
    if (remplir) graphics.FillPath(PinceauPlein(ACanvas.Brush.Color, AAlpha), chemin);
    if (tracer) graphics.DrawPath(PlumeGP(ACanvas.Pen), chemin);
}

void DessinerRectangleArrondi(TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                              int ARayon) {
    TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
    const auto d = static_cast<float>(VXDPI::ValeurSelonDPI(ARayon));
    if (ACanvas.Brush.Style != bsClear)
        graphics.FillPath(PinceauPlein(ACanvas.Brush.Color, AAlpha), CheminArrondi(ARect, d));
    if (ACanvas.Pen.Style == psClear) return;
    const TGPPen plume = PlumeSimple(ACanvas.Pen.Color, 1);
    TRect r = ARect;
    graphics.DrawPath(plume, CheminArrondi(r, d));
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
    const int largeurPlume = ACanvas.Pen.Width;
    const int c = TaillePaire(std::min(ARect.Largeur(), ARect.Hauteur()), false);
    const TRect carre = AlignerRect(c, c, ARect, taCenter, vaCenter);
    const int u = VXDPI::ValeurSelonDPI(1);
    ACanvas.Pen.Color = ACouleur;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Width = u;
    GPEllipse(AGraphics, ACanvas, carre);
    ACanvas.Pen.Width = 1;
    const TRect barres{carre.Left + 3 * u, carre.Top + 3 * u, carre.Right - 3 * u,
                       carre.Bottom - 3 * u};
    const int t = TaillePaire(u, true);
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    const int cy = barres.Top + (barres.Hauteur() - t) / 2;
    const int cx = barres.Left + (barres.Largeur() - t) / 2;
    ACanvas.FillRect({barres.Left, cy, barres.Right, cy + t});
    ACanvas.FillRect({cx, barres.Top, cx + t, barres.Bottom});
    RestaurerEtatCanvas(ACanvas, etat);
    ACanvas.Pen.Width = largeurPlume;
}

}  // namespace vx
