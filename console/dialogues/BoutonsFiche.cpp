#include "console/dialogues/BoutonsFiche.h"

#include <algorithm>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

TVXSkinPanel* CreerPanneauAligne(TWinControl* AParent, const char16_t* ANom, TAlign AAlign) {
    auto* p = new TVXSkinPanel(AParent);
    p->SetName(ANom);
    p->SetParent(AParent);
    p->SetAlign(AAlign);
    return p;
}

namespace {

constexpr int kEcartBoutons = 6;

}  // namespace

TPanel* CreerBandeauBoutons(TWinControl* AParent) {
    auto* bandeau = new TPanel(AParent);
    bandeau->SetParent(AParent);
    bandeau->SetParentColor(true);
    // Its width is the parent's from the start: the buttons placed from its
    // right edge before the alignment runs must stay there.
    bandeau->SetBounds(0, AParent->ClientHeight() - kHauteurBandeauBoutons, AParent->ClientWidth(),
                       kHauteurBandeauBoutons);
    bandeau->SetAlign(alBottom);
    return bandeau;
}

TVXButton* AjouterBouton(TPanel* ABandeau, const String& ACaption, int AResultat) {
    // The first button at the right edge, each next one left of those
    // already there: measuring its caption then packs the row from there.
    int gauche = ABandeau->ClientWidth() - kMargeFiche;
    for (int i = 0; i < ABandeau->ControlCount(); ++i)
        if (auto* autre = dynamic_cast<TVXButton*>(ABandeau->Controls(i)))
            gauche = std::min(gauche, autre->Left() - kEcartBoutons);
    auto* bouton = new TVXButton(ABandeau);
    bouton->SetParent(ABandeau);
    bouton->SetBounds(gauche - 69, 9, 69, 22);
    bouton->SetAnchors(akRight | akTop);
    bouton->SetGroupeAlignementIndex(1);
    bouton->ModalResult = AResultat;
    bouton->SetCaption(ACaption);
    return bouton;
}

}  // namespace vx
