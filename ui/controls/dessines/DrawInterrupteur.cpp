/*
 * Draws a switch with a text on each side, working from left to right: the left text moves the
 * start of the switch, and the right text takes what is left after it. The room kept for the texts
 * comes from sizes measured beforehand by CalculerTailleTexte, and the rectangles recorded while
 * drawing later tell MesurerBulle which text was cut. A hot paint redraws the switch alone but
 * still goes through the left text's step, so that the switch lands in the same place.
 */
#include "ui/controls/dessines/DrawInterrupteur.h"

#include <algorithm>

#include "ui/controls/dessines/ClicAvecEtat.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"

namespace vx {
namespace {

TSize Etendue(TCanvas& ACanvas, const String& ATexte) {
    const TPoint e = ACanvas.TextExtent(ATexte);
    return {e.X, e.Y};
}

// Changes bold alone: italic or underline set on the canvas font stays, so measuring and drawing
// use the same font.
TFontStyles StyleGras(const TCanvas& ACanvas, bool AGras) {
    TFontStyles style = ACanvas.Font.Style();
    return AGras ? style.Inclure(fsBold) : style.Exclure(fsBold);
}

constexpr TDrawTextOptions kUneLigneSansEllipse{dtoSingleLine, dtoNoEllipsis};

}  // namespace

void TDrawToggleSwitch::SetActif(bool AValue) {
    FActif = AValue;
    Redessiner();
}

void TDrawToggleSwitch::SetTextes(const String& AGauche, const String& ADroite) {
    FTexteGauche = AGauche;
    FTexteDroite = ADroite;
    Redessiner();
}

void TDrawToggleSwitch::CalculerTailleTexte() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const TFontStyles style = canvas->Font.Style();
    canvas->Font.SetStyle(StyleGras(*canvas, false));
    FTailleGaucheNormale = Etendue(*canvas, FTexteGauche);
    FTailleDroiteNormale = Etendue(*canvas, FTexteDroite);
    canvas->Font.SetStyle(StyleGras(*canvas, true));
    FTailleGaucheGras = Etendue(*canvas, FTexteGauche);
    FTailleDroiteGras = Etendue(*canvas, FTexteDroite);
    canvas->Font.SetStyle(style);
}

int TDrawToggleSwitch::GetHeight() {
    return VXDPI::ValeurSelonHauteurPolice(Zoomer(14));
}

int TDrawToggleSwitch::MesurerLargeurNaturelle() {
    PreparerCanvas();
    // PreparerCanvas measures only when the font size changes: the texts
    // may have changed since.
    CalculerTailleTexte();
    const int h = GetHeight();
    // With a height of 14, a bold left text of 30 and a bold right one of 20, the width is 28 +
    // (30 + 4) + (4 + 20) = 86. An empty text takes neither room nor gap.
    int largeur = 2 * h;
    if (!FTexteGauche.empty()) largeur += FTailleGaucheGras.cx + h / 3;
    if (!FTexteDroite.empty()) largeur += h / 3 + FTailleDroiteGras.cx;
    return largeur;
}

// AEtat goes in as the place of the left text and comes out moved to where the switch starts.
// Without a left text it is not moved.
void TDrawToggleSwitch::DessinerTexteGauche(TCanvas& ACanvas, TRect& AEtat, int AHauteur) {
    const TPoint p = GetPosition();
    if (FTexteGauche.empty()) {
        if (!Hot()) FRectTexteGauche = {p.X, p.Y, p.X, p.Y};
        return;
    }
    PreparerCanvas();
    ACanvas.Brush.Style = bsClear;
    // The room of the bold text, in either state: the switch stays put.
    const int place = FTailleGaucheGras.cx;
    if (!Hot()) {
        FRectTexteGauche = {AEtat.Left, AEtat.Top, AEtat.Left + std::min(GetWidth(), place),
                            AEtat.Top + AHauteur};
        VXDrawText::DessinerTexteDansRect(ACanvas, FRectTexteGauche, FTexteGauche, 0,
                                          StyleGras(ACanvas, !FActif), kUneLigneSansEllipse,
                                          clNone);
    }
    // Done in a hot paint too, when the text is not redrawn: skipping it would draw the switch
    // over the text.
    AEtat.Left += place + AHauteur / 3;
}

void TDrawToggleSwitch::DessinerTexteDroite(TCanvas& ACanvas, int ADebut, int AHauteur) {
    const TPoint p = GetPosition();
    if (FTexteDroite.empty()) {
        FRectTexteDroite = {ADebut, p.Y, ADebut, p.Y};
        return;
    }
    // Runs to the control's right edge instead of using the measured width, so a narrow control
    // cuts this text first and a wide one leaves it spare room.
    FRectTexteDroite = {ADebut + AHauteur / 3, p.Y, p.X + GetWidth(), p.Y + AHauteur};
    if (FRectTexteDroite.Largeur() < 1) return;
    // Prepared here even without a left text, so that the text is drawn in
    // the font it was measured in.
    PreparerCanvas();
    ACanvas.Font.SetColor(CouleurPolice(GetEnabled()));
    ACanvas.Brush.Style = bsClear;
    VXDrawText::DessinerTexteDansRect(ACanvas, FRectTexteDroite, FTexteDroite, 0,
                                      StyleGras(ACanvas, FActif), kUneLigneSansEllipse, clNone);
}

void TDrawToggleSwitch::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const int h = GetHeight();
    const TPoint p = GetPosition();
    TRect etat{p.X, p.Y, p.X + h, p.Y + h};
    DessinerTexteGauche(*canvas, etat, h);
    const TRect interrupteur{etat.Left, p.Y, etat.Left + 2 * h, p.Y + h};
    // With a height of 14 and a bold left text of 30, the switch ends at 30 + 4 + 28 = 62: a
    // control 61 wide shows the left text alone.
    if (p.X + GetWidth() < interrupteur.Right) return;
    TGPGraphics g = CreerGraphicsLisse(*canvas);
    DessinerInterrupteur(g, *canvas, interrupteur,
                         TypeEtatCase{FActif, false, GetEnabled(), Hot(), false}, Zoomer(1));
    // Hovering changes the look of the switch, not of the texts: the right one and its rectangle
    // stay as last drawn.
    if (Hot()) return;
    DessinerTexteDroite(*canvas, interrupteur.Right, h);
}

void TDrawToggleSwitch::Click() {
    CliquerEnChangeant(*this, [this] { SetActif(!FActif); });
}

String TDrawToggleSwitch::MesurerBulle(int X, int Y) {
    if (!FHint.empty()) return FHint;
    auto dans = [&](const TRect& R) {
        return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
    };
    // Cut means narrower than the text in the style it was drawn in: a
    // text given its natural width fits exactly and needs no hint.
    PreparerCanvas();
    CalculerTailleTexte();
    // While off, the left text is bold: a bold width of 40 in a rectangle of 35 gives the hint.
    // Once on, a regular width of 34 fits the same rectangle and gives none.
    if (dans(FRectTexteGauche) &&
        (FActif ? FTailleGaucheNormale : FTailleGaucheGras).cx > FRectTexteGauche.Largeur())
        return FTexteGauche;
    if (dans(FRectTexteDroite) &&
        (FActif ? FTailleDroiteGras : FTailleDroiteNormale).cx > FRectTexteDroite.Largeur())
        return FTexteDroite;
    return {};
}

}  // namespace vx
