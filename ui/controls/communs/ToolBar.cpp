#include "ui/controls/communs/ToolBar.h"

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXToolBar", u"TToolBarStyleHook"};

// "NEUTRE", the second predefined set.
TJeuxCouleurs JeuNeutre() {
    return VXJeuxCouleurs::ListeJeuxCouleurs().at(1);
}

}  // namespace

TVXToolBar::TVXToolBar(TComponent* AOwner)
    : TToolBar(AOwner), FJeuCouleurs(JeuNeutre()), FCouleurFond(VXJeuxCouleurs::CouleurFond()) {
    VXDPI::PreparerControleSkin(this, StyleElementsClientBordure);
    // The menu font's face, size and colour, at the bar's own resolution
    // (the design's): the system font is made at the screen's, and the
    // bar is scaled to it later with the rest.
    const TFont menu = PoliceMenuSysteme();
    Font().SetName(menu.Name());
    Font().SetSize(menu.Size());
    Font().SetStyle(menu.Style());
    Font().SetColor(menu.Color());
    FontChanged();
}

void TVXToolBar::CouleursBouton(TCustomDrawState AState, TColor& ATexte, TColor& AFond) const {
    if (AState.Contient(cdsSelected)) {
        ATexte = FJeuCouleurs.CouleurClaire;
        AFond = FJeuCouleurs.CouleurFoncee;
    } else if (AState.Contient(cdsHot)) {
        ATexte = FCouleurTexte;
        AFond = FJeuCouleurs.CouleurFoncee;
    } else {
        ATexte = AState.Contient(cdsDisabled) ? FJeuCouleurs.CouleurMoyen : FCouleurTexte;
        AFond = FCouleurFond;
    }
}

bool TVXToolBar::CustomDrawButton(TToolButton* AButton, TCustomDrawState AState, TCanvas& ACanvas,
                                  TTBCustomDrawFlags& AFlags) {
    AFlags = TTBCustomDrawFlags{tbNoOffset};
    TColor texte, fond;
    CouleursBouton(AState, texte, fond);
    TRect r{AButton->Left(), 0, AButton->Left() + AButton->Width(), ClientHeight()};
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = fond;
    ACanvas.FillRect(r);
    ACanvas.Font = Font();
    ACanvas.Font.SetColor(texte);
    ACanvas.Brush.Style = bsClear;
    ACanvas.DrawText(AButton->Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return true;
}

}  // namespace vx
