// The selection list's column layouts, saved in and loaded from the layout
// store the screen gives (none: nothing is saved, nothing is loaded).

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::EnregistrerDisposition() {
    if (!FPersistanceColonnes) return;
    // What the grid lets the user change: the order (and the shown
    // columns with the key button), the widths, the sort keys.
    std::uint8_t options = 0;
    if (ListeChoix->AvecBoutonCle())
        options = 5;
    else if (ListeChoix->Options().Contient(goColMoving))
        options = 1;
    if (ListeChoix->Options().Contient(goColSizing)) options |= 2;
    if (FColonneTri1 >= 0) options |= 0x20;
    FMoteurListe->SauverColonnes(*FPersistanceColonnes, options);
}

bool TListeSelec::ChargerDisposition() {
    return false;
}

}  // namespace vx
