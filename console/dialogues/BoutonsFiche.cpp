#include "console/dialogues/BoutonsFiche.h"

#include "ui/controls/boutons/VXButton.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

TPanel* CreerBandeauBoutons(TWinControl* AParent) {
    auto* bandeau = new TPanel(AParent);
    bandeau->SetParent(AParent);
    bandeau->SetParentColor(true);
    bandeau->SetHeight(kHauteurBandeauBoutons);
    bandeau->SetAlign(alBottom);
    return bandeau;
}

TVXButton* AjouterBouton(TPanel* ABandeau, const String& ACaption, int AResultat) {
    auto* bouton = new TVXButton(ABandeau);
    bouton->SetParent(ABandeau);
    // Placed at the right edge, the group packs the earlier ones left of it.
    bouton->SetBounds(ABandeau->ClientWidth() - kMargeFiche - 69, 9, 69, 22);
    bouton->SetAnchors(akRight | akTop);
    bouton->SetGroupeAlignementIndex(1);
    bouton->ModalResult = AResultat;
    bouton->SetCaption(ACaption);
    return bouton;
}

}  // namespace vx
