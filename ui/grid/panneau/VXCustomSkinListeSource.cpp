// What the list panel does when its grid's data source is bound, unbound or
// changes: its spreadsheet mode, its search bar's relaunch button (the sort
// menu is the sort keys').

#include "ui/grid/panneau/ChainesListeSource.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::QuitterModeTableur() {
    if (SurQuitterModeTableur) {
        SurQuitterModeTableur(this);
        return;
    }
    // No repaint asked here: the grid may be going (it lets its source go
    // in its destructor).
    SetModeTableurStatistiques(false);
}

}  // namespace vx
