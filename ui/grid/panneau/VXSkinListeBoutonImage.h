#pragma once
// TVXSkinListeBoutonImage: the tool button a list panel puts on its scroll
// bands. It is a flat picture button owned by the panel, drawn without a
// face and never sized to its content (the band gives it its square);
// when asked at creation, a click gives the keyboard back to the list's
// grid, so that the arrows keep moving in the list after the button was
// used. The search button is made without: its bar takes the keyboard.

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

    // The glyphs shown up and down, kept to be read back (the flat button
    // only draws them).
    void SetGlyphes(const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce);
    const TypeInfoChar& Glyphe() const { return FGlyphe; }
    const TypeInfoChar& GlypheEnfonce() const { return FGlypheEnfonce; }

    void Click() override;

private:
    TVXCustomSkinListe* FListe;  // the owner
    bool FFocusApresClic;
    TypeInfoChar FGlyphe = TypeInfoChar::Empty();
    TypeInfoChar FGlypheEnfonce = TypeInfoChar::Empty();
    // The click's handlers may free the button.
    std::shared_ptr<bool> FEnVie = std::make_shared<bool>(true);
};

}  // namespace vx
