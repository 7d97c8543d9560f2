#pragma once
// TVXSkinForm: the form base with a skin. Its skin holder takes the skin
// data of a skin index from the skin manager (IGestionSkin in the
// extension dictionary) when the form is made: index 1, the windows' skin,
// unless told otherwise (0: the application's). Without a manager the
// holder finds its skin later from a skinned parent, if any. The form
// passes its skin data on to its skinned children.
//
//   auto* fiche = CreerVXForm<TVXSkinForm>(proprietaire);          // index 1
//   auto* autre = CreerVXForm<TVXSkinForm>(proprietaire, 0);       // the application's
//   auto* boite = CreerVXForm<TVXSkinForm>(proprietaire, u"Titre", 1);

#include <memory>

#include "ui/controls/skin/SkinData.h"
#include "ui/forms/fiches/VXForm.h"

namespace vx {

class TVXSkinForm : public TVXCustomForm, public ISkinnable {
public:
    explicit TVXSkinForm(TComponent* AOwner) : TVXSkinForm(AOwner, 1) {}
    // CreateAvecSkin.
    TVXSkinForm(TComponent* AOwner, int AIndexSkin);
    // CreateNewAvecSkin: a form built in code, with its caption.
    TVXSkinForm(TComponent* AOwner, StringView ACaption, int AIndexSkin);
    ~TVXSkinForm() override;

    TVXCustomSkinnable* VXSkinInformations() const { return FVXSkinInformations.get(); }
    // Fired with the skin data as Sender when the holder receives it.
    std::function<void(TVXSkinData* ASender)> OnPostInitSkinData;

    using TVXCustomForm::Maximiser;
    using TVXCustomForm::OnBoutonAideTitreClick;
    using TVXCustomForm::SetMaximiser;

    VX_DELEGUER_SKINNABLE(FVXSkinInformations.get())

private:
    void InitialiserSkin();
    void AppliquerSkinIndex(int AIndexSkin);

    std::unique_ptr<TVXCustomSkinnable> FVXSkinInformations;
};

}  // namespace vx
