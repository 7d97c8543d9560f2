#pragma once
// TCellButton: a drawn button inside a grid cell that, once clicked, opens
// its pop-up menu just below itself (left edge, bottom edge, on the
// screen), where the drawn button asks for it.

#include "ui/grid/colonnes/BoutonTitre.h"

namespace vx {

class TCellButton : public TBoutonTitre {
public:
    using TBoutonTitre::TBoutonTitre;

    void OuvrirMenu(int X, int Y) override;
};

}  // namespace vx
