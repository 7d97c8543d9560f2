#include "ui/controls/listes/VXListBox.h"

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochetListe{u"TVXListBox", u"TListBoxStyleHook"};

}  // namespace

TVXListBox::TVXListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
    VXDPI::PreparerControleSkin(this, StyleElementsBordure);
    // Its own font, not its parent's, from the start: the items are
    // measured before the list has a window.
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(false));
}

void TVXListBox::CreateWnd() {
    TCustomListBox::CreateWnd();
    // The font's points become pixels at the resolution of the window's screen.
    Font().SetPixelsPerInch(CurrentPPI());
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
}

bool TVXListBox::EssayerDonnerFocus() {
    return vx::EssayerDonnerFocus(this);
}

}  // namespace vx
