/*
 * Turns a button state into three colours (text, background, frame), then sets them on the canvas
 * and paints the area. The colours passed in are merged with defaults first, the switch picks per
 * state, and painting comes last. The canvas is not put back afterwards, because the caller draws
 * its text with the font colour left here.
 */
#include "ui/drawing/etats/Dessin6Etats.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {

namespace {

TColor OuSinon(TColor ACouleur, TColor ADefaut) {
    return ACouleur == clNone ? ADefaut : ACouleur;
}

}  // namespace

void PreparerCanvasEtat(TCanvas& ACanvas, const TRect& ARect, EnumFBITypeImage AEtat, bool AEncadre,
                        TColor ACouleurFond, TColor ACouleurTexte, TColor ACouleurTexteEnfonce) {
    using namespace VXJeuxCouleurs;
    const bool sombre = EstModeSombre();
    const TColor texte = OuSinon(ACouleurTexte, CouleurTrait(true));
    const TColor texteEnfonce = OuSinon(ACouleurTexteEnfonce, clWhite);
    TColor police, fond, cadre;
    switch (AEtat) {
        case FBITI_Disabled:
            police = CouleurTrait(false);
            fond = OuSinon(ACouleurFond, CouleursNeutres[2]);
            cadre = CouleurBordure();
            break;
        case FBITI_Click:
        case FBITI_Down:
            police = texteEnfonce;
            // From here down to the hover-while-down case ACouleurFond is ignored: a caller's
            // background shows only in the disabled and normal states, so pressing or hovering
            // stays visible on a custom-coloured button.
            fond = CouleursNeutres[7];
            cadre = sombre ? CouleursNeutres[0] : CouleursNeutres[7];
            break;
        case FBITI_MouseOn:
            police = texte;
            fond = sombre ? CouleursNeutres[7] : CouleursNeutres[3];
            cadre = sombre ? CouleursNeutres[3] : CouleursNeutres[7];
            break;
        case FBITI_DownMouseOn:
            police = texteEnfonce;
            fond = CouleursNeutres[8];
            cadre = sombre ? CouleursNeutres[3] : CouleursNeutres[7];
            break;
        default:
            police = texte;
            fond = OuSinon(ACouleurFond, CouleursNeutres[0]);
            cadre = CouleurBordure();
            break;
    }
    ACanvas.Font.SetColor(police);
    ACanvas.Brush.Color = fond;
    if (AEncadre) {
        ACanvas.Pen.Color = cadre;
        ACanvas.Rectangle(ARect);
    } else {
        ACanvas.FillRect(ARect);
    }
}

}  // namespace vx
