#pragma once
// TVXListBox: the platform list box with the skin's look: bold Arial 8 in
// the main text colour on the background of an editable field. Everything
// else is the window layer's list (ListeChoix.h): owner-drawn styles with
// fixed or variable row heights, a border or none, items with objects.
//
//   auto* liste = new TVXListBox(this);
//   liste->SetParent(this);
//   liste->SetStyle(lbOwnerDrawVariable);
//   liste->SetBorderStyle(bsNone);
//   liste->OnMeasureItem = [](TWinControl*, int AIndex, int& AHauteur) { AHauteur *= 2; };
//   liste->OnDrawItem = [&](TControl*, int AIndex, const TRect& R, TOwnerDrawState E) {
//       DessinerResultat(*liste->Canvas(), AIndex, R, E);   // hypothetical
//   };

#include "ui/window/controles/ListeChoix.h"

namespace vx {

class TVXListBox : public TCustomListBox {
public:
    explicit TVXListBox(TComponent* AOwner);

    // Gives the list the focus when it can take it (visible, enabled, its
    // form too); False otherwise, never an exception.
    bool EssayerDonnerFocus();

protected:
    void CreateWnd() override;
};

}  // namespace vx
