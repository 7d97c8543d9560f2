#pragma once
// The showcase of the grid (--vitrine-grille): a window, designed at 96
// DPI, holding a skinned form as the console's screens do, and in it two
// lists over the grid engine: one with a fixed column, named columns under
// a column group's title and a cell framed by marching ants; one showing
// the feedback of a column being resized.
//
// The feedback is drawn on the grids' windows once they have painted
// (MontrerRetours, called by the capture), as the mouse would have it
// drawn.

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXCustomSkinListe;

class TVitrineGrille : public TForm {
public:
    explicit TVitrineGrille(TComponent* AOwner);

    // The marching ants around a cell of the first list and a column of the
    // second being widened; the first list takes the focus.
    void MontrerRetours();

private:
    TVXCustomSkinListe* NouvelleListe(TWinControl* AParent, const String& ALegende, int ATop);

    TVXCustomSkinListe* FListeGroupes = nullptr;
    TVXCustomSkinListe* FListeRedimensionnee = nullptr;
};

}  // namespace vx
