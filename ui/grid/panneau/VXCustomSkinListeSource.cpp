// What the list panel does when its grid's data source is bound, unbound or
// changes: its sort menu, its spreadsheet mode, its search bar's relaunch
// button.

#include "foundation/text/Format.h"
#include "ui/grid/panneau/ChainesListeSource.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// The menu only exists with two sort keys: with one, a click on a title is
// all the user needs.
void TVXCustomSkinListe::ReconstruireMenuTri(bool AAvecSens) {
    if (SurReconstruireMenuTri) {
        SurReconstruireMenuTri(this, AAvecSens);
        return;
    }
    FMenuTri.clear();
    if (FNombreTris != 2) return;
    for (std::int32_t cle = 1; cle <= 2; ++cle) {
        if (AAvecSens) {
            FMenuTri.push_back(
                Format(ChargerChaineRessource(VXSkinListe_RS_TriCroissant_D), {cle}));
            FMenuTri.push_back(
                Format(ChargerChaineRessource(VXSkinListe_RS_TriDecroissant_D), {cle}));
        } else {
            FMenuTri.push_back(Format(ChargerChaineRessource(VXSkinListe_RS_Tri_D), {cle}));
        }
    }
}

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
