/*
 * Draws the sample from top to bottom, each block placed from the height of the one above plus a
 * fixed gap. The canvas's font is set before the line height is measured, since the later
 * positions rest on that measure.
 */
#include "ui/drawing/zones/ExempleConception.h"

#include "foundation/text/Format.h"
#include "ui/drawing/couleurs/NomCouleur.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/controles/Controle.h"

namespace vx::VXExempleZone {

namespace {

constexpr int kMarge = 5;
constexpr int kHaut = 3;
constexpr int kEcart = 4;
constexpr int kTailleTick = 7;

constexpr StringView kTexteTick = u"DrawTick(X, Y, Size=7, tkArrow, clBlack, clWhite)";
constexpr StringView kTexteGauche = u"DessinerTexte : aligné à gauche, sur une ligne";
constexpr StringView kTexteDroite = u"DessinerTexte : aligné à droite,\nsur plusieurs lignes";

}  // namespace

String TexteTitre(TControl& AZone) {
    const TFont& police = AZone.Font();
    return Format(u"%s - %s %d - %s",
                  {AZone.Name(), police.Name(), police.Size(), ColorToString(police.Color())});
}

void DessinerExempleConception(TCanvas& ACanvas, TControl& AZone) {
    const TRect client = AZone.ClientRect();
    ACanvas.Font = AZone.Font();
    ACanvas.Brush.Style = bsClear;
    ACanvas.TextOut(kMarge, kHaut, TexteTitre(AZone));
    const int ligne = VXDrawText::HauteurLigne(ACanvas).cy;

    int y = kHaut + ligne + kEcart;
    DrawTick(ACanvas, kMarge, y + (ligne - kTailleTick) / 2, kTailleTick, tkArrow, clBlack,
             clWhite);
    // Set again so the text has no background, whatever brush DrawTick leaves.
    ACanvas.Brush.Style = bsClear;
    ACanvas.TextOut(kMarge + kTailleTick + kEcart, y, kTexteTick);

    y += ligne + kEcart;
    const int largeur = client.Largeur() - 2 * kMarge;
    const TRect gauche = VXDrawText::DessinerTexte(ACanvas, kMarge, y, largeur, 0, kTexteGauche, 0,
                                                   {}, {dtoSingleLine}, clNone);
    // Placed under the rectangle returned for the first text, so it follows that text's real
    // height.
    VXDrawText::DessinerTexte(ACanvas, kMarge, gauche.Bottom + kEcart, largeur, 0, kTexteDroite, 1,
                              {}, {}, clNone);

    // FrameRect draws with the brush, not the pen.
    ACanvas.Brush.Color = clBlack;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FrameRect(client);
}

}  // namespace vx::VXExempleZone
