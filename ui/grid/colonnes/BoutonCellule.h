#pragma once
// TCellButton: a drawn button inside a grid cell that, once clicked, opens
// its pop-up menu just below itself (left edge, bottom edge, on the
// screen), where the drawn button asks for it.

#include "ui/grid/colonnes/BoutonTitre.h"

namespace vx {

class TCellButton : public TBoutonTitre {
public:
    using TBoutonTitre::TBoutonTitre;
    // Without glyph (the factory gives it one after), with the draw flag
    // and cursor of the area it is made for.
    TCellButton(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas, bool ADirect,
                TCursor ACursor)
        : TBoutonTitre(AHost, ACanvas, AAltCanvas, ADirect, ACursor) {}

    void OuvrirMenu(int X, int Y) override;
};

}  // namespace vx
