#include "console/menus/BoutonBouclier.h"

#include <algorithm>

#include "console/menus/BouclierElevation.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Canvas.h"
#include "ui/window/Messages.h"
#include "ui/window/TexteGdi.h"

namespace vx {

TBoutonBouclier::TBoutonBouclier(TComponent* AOwner) : TVXButton(AOwner) {}

void TBoutonBouclier::SetBouclier(bool AValeur) {
    if (AValeur == FBouclier) return;
    FBouclier = AValeur;
    Ajuster();
    Invalidate();
}

int TBoutonBouclier::Supplement() const {
    // The caption stays centred: the shield's room is added on both sides,
    // so that it sits in the left one.
    return FBouclier ? 2 * VXDPI::ValeurSelonDPIDonne(kCoteBouclier + kEcartBouclier, CurrentPPI())
                     : 0;
}

void TBoutonBouclier::Ajuster() {
    if (FAjustement) return;
    FAjustement = true;
    AjusterTaille();
    if (const int plus = Supplement(); plus > 0 && AutoSize())
        SetBounds(Left() - plus, Top(), Width() + plus, Height());
    FAjustement = false;
}

void TBoutonBouclier::Dispatch(TMessage& AMessage) {
    TVXButton::Dispatch(AMessage);
    // The base measured the caption alone: the shield's room goes back.
    if ((AMessage.Msg == CM_TEXTCHANGED || AMessage.Msg == CM_FONTCHANGED) && FBouclier) Ajuster();
}

void TBoutonBouclier::ChangeScale(int AM, int AD) {
    TVXButton::ChangeScale(AM, AD);
    if (AM != AD && FBouclier) Ajuster();
}

TRect TBoutonBouclier::ZoneBouclier() {
    if (!FBouclier) return {};
    const int ppi = CurrentPPI();
    const int cote = VXDPI::ValeurSelonDPIDonne(kCoteBouclier, ppi);
    // Just before the centred caption, and never nearer the left edge than
    // the caption's usual margin: on a button sized to its caption that is
    // the margin itself, on a wider one the shield stays with its text.
    const int texte = VXDrawText::TailleTexteSelonDPI(&Font(), Caption(), {0, 0, Width(), Height()},
                                                      DT_CALCRECT | DT_ACCELERATEURS, ppi)
                          .cx;
    const int gauche =
        std::max(VXDPI::ValeurSelonDPIDonne(kMargeBouclier, ppi),
                 (Width() - texte) / 2 - VXDPI::ValeurSelonDPIDonne(kEcartBouclier, ppi) - cote);
    const int haut = (Height() - cote) / 2;
    return {gauche, haut, gauche + cote, haut + cote};
}

void TBoutonBouclier::Paint() {
    TVXButton::Paint();
    const TRect zone = ZoneBouclier();
    if (zone.Largeur() <= 0) return;
    // Drawn at its side: a picture scaled on the way would blur.
    if (FImageBouclier.width() != zone.Largeur())
        FImageBouclier = ImageBouclierElevation(zone.Largeur());
    if (FImageBouclier.isNull()) return;
    Canvas()->DessinerImage(zone, FImageBouclier,
                            {0, 0, FImageBouclier.width(), FImageBouclier.height()}, 255);
}

}  // namespace vx
