#pragma once
// TVXToolBar: the tool bar of the screens, its buttons flat coloured
// captions on the bar's colour, over the bar's whole height:
//
//   state                    caption            fill
//   hot, not selected        FCouleurTexte      CouleurFoncee
//   selected (hot or not)    CouleurClaire      CouleurFoncee
//   normal, enabled          FCouleurTexte      FCouleurFond
//   normal, disabled         CouleurMoyen       FCouleurFond
//
// The shades come from FJeuCouleurs ("NEUTRE" at first); the owner may
// write the three fields directly (the main window puts its own colours
// there) and repaint.

#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/window/controles/BarreOutils.h"

namespace vx {

class TVXToolBar : public TToolBar {
public:
    explicit TVXToolBar(TComponent* AOwner);

    TJeuxCouleurs FJeuCouleurs;
    TColor FCouleurFond;
    TColor FCouleurTexte = clBlack;

    void SetCouleur(TColor AColor) { SetColor(AColor); }
    // The caption and fill of a button drawn in AState.
    void CouleursBouton(TCustomDrawState AState, TColor& ATexte, TColor& AFond) const;

protected:
    bool CustomDrawButton(TToolButton* AButton, TCustomDrawState AState, TCanvas& ACanvas,
                          TTBCustomDrawFlags& AFlags) override;
};

}  // namespace vx
