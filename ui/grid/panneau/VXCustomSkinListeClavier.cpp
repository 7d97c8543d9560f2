// The panel's part in the grid's keyboard handling and type-ahead search.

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
    else if (AKey == 'C' && (AShift & ssCtrl) && !(AShift & ssAlt)) {
        // Shift widens the copy from the selection to the whole list.
        CopierSelection(!(AShift & ssShift));
        AKey = 0;
    }
    return survole;
}

std::int32_t TVXCustomSkinListe::DoParseur(const String& AChaine) {
    return SurParseur ? SurParseur(this, AChaine) : -1;
}

}  // namespace vx
