/*
 * Gives the form its own skin data and colours, reserves room at the top through the padding, then
 * paints the title band in that room over the inherited drawing. The band's height constant serves
 * both the padding and the painting, so the two stay in step.
 */
#include "app/demo/FicheHabillee.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

// In pixels at 96 DPI; PaintWindow scales it, giving 33 at 144 DPI.
constexpr int kHauteurTitre = 22;

}  // namespace

TFicheHabilleeVitrine::TFicheHabilleeVitrine(TComponent* AOwner, const String& ATitre,
                                             const String& ALegende)
    : TVXSkinForm(AOwner), FSkin(new TVXSkinData(this)) {
    // The showcase has no skin manager: the form takes a set of its own.
    FSkin->AffecterJeuCouleurs(JeuCouleursIdentite);
    SetVXSkinData(FSkin);
    SetCaption(ATitre);
    SetSansBordure(true);
    SetAvecCadre(true);
    TPadding p = Padding();
    // 22 + 2 = 24: aligned children start just under the band.
    p.Top = kHauteurTitre + 2;
    SetPadding(p);
    if (!ALegende.empty()) SetShowCaption(ALegende);
}

void TFicheHabilleeVitrine::PaintWindow(TCanvas& ACanvas) {
    // The inherited painting goes first, or it could cover the band.
    TVXSkinForm::PaintWindow(ACanvas);
    const TJeuxCouleurs& jeu = FSkin->JeuCouleurs();
    const int hauteur = MulDiv(kHauteurTitre, CurrentPPI(), 96);
    // Starts at 1 to leave the frame's pixel visible at the left and top.
    const TRect bande{1, 1, ClientWidth() - 2, hauteur};
    ACanvas.Brush.Color = jeu.CouleurFoncee;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(bande);
    ACanvas.Font.Assign(Font());
    ACanvas.Font.SetColor(clWhite);
    ACanvas.Font.SetStyle(TFontStyles{fsBold});
    // Without a clear brush the text would be drawn on a filled background.
    ACanvas.Brush.Style = bsClear;
    // Centred in height: a band 21 high and a text 15 high leave 3 above it.
    ACanvas.TextOut(bande.Left + MulDiv(6, CurrentPPI(), 96),
                    bande.Top + (bande.Hauteur() - ACanvas.TextHeight(Caption())) / 2, Caption());
}

}  // namespace vx
