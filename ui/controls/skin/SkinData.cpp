/*
 * Spreads one shared colour-set object through a tree of controls. A holder looks up the parent
 * chain for it, stores the pointer and pushes it down; each skinned control reached takes it
 * through its own setter, which goes on with its own subtree. The pointer is only borrowed.
 */
#include "ui/controls/skin/SkinData.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

TVXSkinData::TVXSkinData(TComponent* AOwner)
    : TComponent(AOwner),
      FJeuCouleurs(VXJeuxCouleurs::JeuNeutre()),
      FJeuCouleursSecondaire(VXJeuxCouleurs::JeuNeutre()) {}

void TVXCustomSkinnable::SetVXSkinData(TVXSkinData* ASkinData) {
    // This test also ends the descent: a control already using this object does not pass it on
    // again.
    if (ASkinData == FVXSkinData) return;
    FVXSkinData = ASkinData;
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    if (FVXSkinData) Declencher(FOnInitialiseSkinData, FVXSkinData);
}

bool TVXCustomSkinnable::IsInitialized() const {
    // At design time this answers true even with a null pointer, so a true result does not promise
    // skin data.
    if (FControl && FControl->EtatContient(csDesigning)) return true;
    return FVXSkinData != nullptr;
}

bool TVXCustomSkinnable::Init() {
    TVXSkinData* skinData = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParent(FControl, skinData)) return false;
    SetVXSkinData(skinData);
    return true;
}

void TVXCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils)
        SetVXSkinData(nullptr);
    else
        FVXSkinData = nullptr;
}

bool TOutilSkinnable::ChercherSkinData(TControl* AControl, TVXSkinData*& ASkinData) {
    ASkinData = nullptr;
    if (ISkinnable* skinnable = SkinnableDe(AControl); skinnable && skinnable->IsInitialized()) {
        ASkinData = skinnable->GetVXSkinData();
        return true;
    }
    return ChercherSkinDataParent(AControl, ASkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(TControl* AControl, TVXSkinData*& ASkinData) {
    ASkinData = nullptr;
    for (TControl* parent = AControl ? AControl->Parent() : nullptr; parent;
         parent = parent->Parent()) {
        // A skinned parent that is not initialised is stepped over, and the search goes on above
        // it.
        if (ISkinnable* skinnable = SkinnableDe(parent); skinnable && skinnable->IsInitialized()) {
            ASkinData = skinnable->GetVXSkinData();
            return true;
        }
    }
    return false;
}

void TOutilSkinnable::PropagerSkinData(TControl* AControl, TVXSkinData* ASkinData) {
    auto* conteneur = dynamic_cast<TWinControl*>(AControl);
    if (!conteneur) return;
    for (int i = 0; i < conteneur->ControlCount(); ++i) {
        TControl* enfant = conteneur->Controls(i);
        ISkinnable* skinnable = SkinnableDe(enfant);
        // A control being destroyed is not given the pointer itself, but its children are still
        // walked.
        if (!skinnable || enfant->EtatContient(csDestroying))
            PropagerSkinData(enfant, ASkinData);
        else
            skinnable->SetVXSkinData(ASkinData);
    }
}

}  // namespace vx
