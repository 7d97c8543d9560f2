/*
 * Gives the form a skin holder, loads it with the skin data for an index when a skin manager is
 * registered, and relays the holder's initialisation to an event. The holder must exist before an
 * index is applied.
 */
#include "ui/forms/fiches/VXSkinForm.h"

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/forms/skin/GestionSkin.h"

namespace vx {

TVXSkinForm::TVXSkinForm(TComponent* AOwner, int AIndexSkin) : TVXCustomForm(AOwner) {
    InitialiserSkin();
    AppliquerSkinIndex(AIndexSkin);
}

TVXSkinForm::TVXSkinForm(TComponent* AOwner, StringView ACaption, int AIndexSkin)
    : TVXCustomForm(AOwner) {
    InitialiserSkin();
    Loaded();
    SetCaption(String(ACaption));
    AppliquerSkinIndex(AIndexSkin);
}

TVXSkinForm::~TVXSkinForm() {
    // The children ask for the form's skin data while they go: none is left.
    Destroying();
    FVXSkinInformations.reset();
}

void TVXSkinForm::InitialiserSkin() {
    FVXSkinInformations = std::make_unique<TVXCustomSkinnable>(this);
    // The handler is looked up at each call, so one assigned after construction still receives
    // later skin data.
    FVXSkinInformations->SetOnInitialiseSkinData(
        [this](TVXSkinData* ASkinData) { Declencher(OnPostInitSkinData, ASkinData); });
}

void TVXSkinForm::AppliquerSkinIndex(int AIndexSkin) {
    RefPtr<IGestionSkin> gestion;
    // With no manager registered, the holder is simply left without data.
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(gestion) && gestion)
        FVXSkinInformations->SetVXSkinData(gestion->GetSkinData(AIndexSkin));
}

}  // namespace vx
