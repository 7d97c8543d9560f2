#pragma once
// TBoutonTitre: a square button drawn in a column title (settings, pop-up,
// action): an icon-font glyph, a hint, a click handler, optionally a
// caption and a pop-up menu it opens. It lives in the grid's list of drawn
// controls and is placed by the title painter at each paint.

#include "ui/controls/dessines/DrawControls.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TPopupMenu;

class TBoutonTitre : public TDrawControl {
public:
    TBoutonTitre(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas,
                 const TypeInfoChar& AGlyphe);

    void Dessiner() override;
    // A square: as wide as high.
    int GetLargeurNaturelle() override { return GetHeight(); }

    const TypeInfoChar& Glyphe() const { return FGlyphe; }
    void SetGlyphe(const TypeInfoChar& AGlyphe) { FGlyphe = AGlyphe; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* AMenu) { FPopupMenu = AMenu; }

private:
    TypeInfoChar FGlyphe;
    TPopupMenu* FPopupMenu = nullptr;  // the screen's
};

}  // namespace vx
