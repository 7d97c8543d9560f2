#include "console/serveurhttp/bandeau/BoutonBouclier.h"

#include "console/menus/BouclierElevation.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Canvas.h"
#include "ui/window/Messages.h"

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

void TBoutonBouclier::Paint() {
    TVXButton::Paint();
    if (!FBouclier) return;
    static const QImage bouclier = ImageBouclierElevation();
    if (bouclier.isNull()) return;
    const int cote = VXDPI::ValeurSelonDPIDonne(kCoteBouclier, CurrentPPI());
    // At the caption's usual margin: the centred caption starts after the
    // shield and its space.
    const int gauche = VXDPI::ValeurSelonDPIDonne(kMargeBouclier, CurrentPPI());
    const int haut = (Height() - cote) / 2;
    Canvas()->DessinerImage({gauche, haut, gauche + cote, haut + cote}, bouclier,
                            {0, 0, bouclier.width(), bouclier.height()}, 255);
}

}  // namespace vx
