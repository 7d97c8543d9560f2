#pragma once
// TCellButton: a drawn button inside a grid cell that, once clicked, opens
// its pop-up menu just below itself (left edge, bottom edge, on the
// screen). Only the lists' own pop-up menu opens there: a plain window-
// layer menu set on it is left alone, as it would miss the preparation
// the lists' menus do before showing.

#include "ui/grid/colonnes/BoutonTitre.h"

namespace vx {

class TCellButton : public TBoutonTitre {
public:
    using TBoutonTitre::TBoutonTitre;

    void Click() override;
};

}  // namespace vx
