#pragma once
// TVXSkinListeBoutonImage: the tool button a list panel puts on its scroll
// bars. It is a flat picture button owned by the panel, drawn without a
// face and never sized to its content; when asked at creation, a click
// gives the keyboard back to the list's grid, so that the arrows keep
// moving in the list after the button was used.

#include <memory>

#include "ui/controls/boutons/VXFlatBoutonImage.h"

namespace vx {

class TVXCustomSkinListe;

class TVXSkinListeBoutonImage : public TVXFlatBoutonImage {
public:
    TVXSkinListeBoutonImage(TVXCustomSkinListe* AListe, bool AFocusApresClic);
    ~TVXSkinListeBoutonImage() override;

    TVXCustomSkinListe* Liste() const { return FListe; }
    bool FocusApresClic() const { return FFocusApresClic; }

    void Click() override;

private:
    TVXCustomSkinListe* FListe;  // the owner
    bool FFocusApresClic;
    // The click's handlers may free the button.
    std::shared_ptr<bool> FEnVie = std::make_shared<bool>(true);
};

}  // namespace vx
