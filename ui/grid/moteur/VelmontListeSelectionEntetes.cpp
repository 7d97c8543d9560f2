// The spreadsheet mode's header selection: while the mouse drags over the
// panel's row numbers or column letters, the grid stays "selecting" so that
// each step of the selection does not recompute the statistics.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::DebuterSelectionEntetes() {
    FSelectionEntetes = true;
    FGridState = kGridSelecting;
}

void TVelmontListe::TerminerSelectionEntetes() {
    const bool enCours = FSelectionEntetes;
    FSelectionEntetes = false;
    FGridState = kGridNormal;
    FPointSouris = TPoint{-1, -1};
    if (enCours) NotifierSelectionTableur();
}

}  // namespace vx
