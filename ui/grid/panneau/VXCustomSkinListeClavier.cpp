// The panel's part in the grid's keyboard handling and type-ahead search:
// what a key does before the grid moves (the owner's OnKeyDown, the Ctrl
// hover, Escape), and the Ctrl shortcuts once the key is let go.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

bool TVXCustomSkinListe::TraiterToucheListe(WORD& AKey, TShiftState AShift) {
    if (OnKeyDown) OnKeyDown(this, AKey, AShift);
    bool survole = false;
    if (AKey == VK_CONTROL)
        survole = FGrille->SurvolerCelluleSouris();
    else if (AKey == VK_ESCAPE)
        FermerRecherche(true);
    return survole;
}

void TVXCustomSkinListe::SurToucheRelachee(WORD& AKey, TShiftState AShift) {
    if (!(AShift & ssCtrl)) return;
    switch (AKey) {
        case 'A':
            if (FModeTableurStatistiques) SelectionnerTout();
            return;
        case 'C':
            // Shift widens the copy from the selection to the whole list.
            CopierSelection(!(AShift & ssShift));
            return;
        case 'F':
            if (RechercheOuvrableAuClavier()) OuvrirRecherche();
            return;
        case '0':
        case VK_NUMPAD0:
            if (!CelluleEnSaisie()) FGrille->ReinitialiserZoom();
            return;
        case VK_ADD:
        case VK_SUBTRACT:
            if (!CelluleEnSaisie()) FGrille->Zoom(AKey == VK_ADD ? 1 : -1);
            return;
        default:
            return;
    }
}

bool TVXCustomSkinListe::RechercheOuvrableAuClavier() {
    if (FBarreRechercheVisible || !AvecBouton(bRecherche)) return false;
    return GetBouton(bRecherche)->Enabled();
}

bool TVXCustomSkinListe::CelluleEnSaisie() const {
    return FGrille->EnSaisie() || FGrille->EnEdition();
}

std::int32_t TVXCustomSkinListe::DoParseur(const String& AChaine) {
    return SurParseur ? SurParseur(this, AChaine) : -1;
}

}  // namespace vx
