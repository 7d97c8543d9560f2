// The panel's say on what the grid shows under the mouse.

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::DoSelectCustomRect(std::int32_t ACol, std::int32_t ARow,
                                            TypeCellSelectKind AKind, TypeSelectRectDrawing AEtape,
                                            TRect& ARect) {
    if (OnSelectCustomRect) OnSelectCustomRect(this, ACol, ARow, AKind, AEtape, ARect);
}

bool TVXCustomSkinListe::DoSurvolTitre(const String& ANomColonne, int X, int Y) {
    bool accepte = true;
    if (SurSurvolTitre) SurSurvolTitre(this, ANomColonne, X, Y, accepte);
    return accepte;
}

// A title is worth tracking only when a click on it does something: the
// option allows clicks and a handler hears them.
bool TVXCustomSkinListe::TitreCliquable(std::int32_t) {
    return TitresCliquables && static_cast<bool>(SurClicTitre);
}

}  // namespace vx
