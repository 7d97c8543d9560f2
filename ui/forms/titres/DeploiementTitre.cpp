// Expanding and collapsing the control placed under a title bar.

#include "ui/forms/titres/PanelTitre.h"

namespace vx {

void TVXCustomPanelTitre::CreerBoutonDeploiement() {
    auto* bouton = new TVXFlatBoutonImage(this);
    bouton->SetParent(this);
    bouton->SetAllowAllUp(true);
    bouton->ShowHint = true;
    bouton->Hint = ChargerChaineRessource(VXPanelTitre_RS_ExpandCtrl);
    // A group of its own, apart from the standard buttons' groups.
    bouton->SetGroupIndex(-2);
    bouton->SetDrawButtonFace(false);
    bouton->SetImageRessource(kRessourceDeploiement);
    // Without a face the picture stands on the bar itself; its strip has
    // the looks of the states.
    bouton->OnCustomBkg = [this](TVXFlatBoutonImage* ABouton, TCanvas& ACanvas, EnumFBITypeImage) {
        ACanvas.Brush.Color = Color();
        ACanvas.Brush.Style = bsSolid;
        ACanvas.FillRect(ABouton->ClientRect());
    };
    bouton->OnClick = [this](TControl*) { AppliquerDeploiement(); };
    FBoutonDeploiement = bouton;
}

void TVXCustomPanelTitre::SetExpandControl(TControl* AControl) {
    if (!AControl) {
        if (!FExpandControl) return;
        delete std::exchange(FBoutonDeploiement, nullptr);
        RemoveFreeNotification(std::exchange(FExpandControl, nullptr));
        DemanderMiseEnPage();
        return;
    }
    if (AControl->Parent() != Parent()) {
        if (EtatContient(csDesigning)) MontrerMessageConception(VXPanelTitre_RS_ParentsDifferents);
        return;
    }
    if (TWinControl* parent = Parent()) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* autre = dynamic_cast<TVXCustomPanelTitre*>(parent->Controls(i));
            if (!autre || autre == this || !autre->FExpandControl) continue;
            // One control, one bar: the other bar keeps it.
            if (autre->FExpandControl == AControl) return;
            autre->AppliquerDeploiement();
        }
    }
    if (!FBoutonDeploiement) CreerBoutonDeploiement();
    if (FExpandControl && FExpandControl != AControl) RemoveFreeNotification(FExpandControl);
    FExpandControl = AControl;
    AControl->FreeNotification(this);
    SetExpanded(true);
    DemanderMiseEnPage();
}

bool TVXCustomPanelTitre::Expanded() const {
    return FBoutonDeploiement && FBoutonDeploiement->GetDown();
}

void TVXCustomPanelTitre::SetExpanded(bool AValue) {
    if (FBoutonDeploiement) FBoutonDeploiement->SetDownSansEvenement(AValue);
    AppliquerDeploiement();
}

void TVXCustomPanelTitre::AppliquerDeploiement() {
    if (!FExpandControl || !FBoutonDeploiement) return;
    TControl* c = FExpandControl;
    const bool deploye = FBoutonDeploiement->GetDown();
    if (c->Visible() != deploye) c->SetVisible(deploye);
    if (!c->Visible()) return;
    HandleNeeded();
    if (c->Align() == alClient) {
        SetTop(c->Top());
    } else if (c->Align() != alTop) {
        c->SetAlign(alTop);
        if (EtatContient(csDesigning)) MontrerMessageConception(VXPanelTitre_RS_AlignCorrige);
    }
    // Right under the bar, so that the parent's alignment keeps them together.
    c->SetTop(Top() + Height());
}

}  // namespace vx
