#pragma once
// TBoutonTitre: a drawn button in a column title (settings, pop-up,
// action): an icon-font glyph, a hint, a click handler, optionally a
// caption and a pop-up menu. It lives in the grid's list of drawn controls
// and is placed by the title painter at each paint.

#include "ui/controls/dessines/DrawButton.h"

namespace vx {

class TPopupMenu;

class TBoutonTitre : public TDrawButton {
public:
    TBoutonTitre(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas,
                 const TypeInfoChar& AGlyphe);
    // No glyph; the draw flag and cursor given.
    TBoutonTitre(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas, bool ADirect,
                 TCursor ACursor)
        : TDrawButton(AHost, ACanvas, AAltCanvas, ADirect, ACursor) {}

    void SetGlyphe(const TypeInfoChar& AGlyphe) { FGlyphe = AGlyphe; }
    TPopupMenu* PopupMenu() const;
    // Only the lists' own pop-up menu is kept: a plain window-layer menu
    // would miss the preparation the lists' menus do before showing.
    void SetPopupMenu(TPopupMenu* AMenu);
};

}  // namespace vx
