#pragma once
// The showcase of the grid (--vitrine-grille, or --vitrine-grille-sombre in
// dark mode): a window, designed at 96 DPI, holding a skinned form as the
// console's screens do, and in it three lists over the grid engine: one
// with a fixed column, named columns under a column group's title and a
// cell framed by marching ants; one showing the feedback of a column being
// resized; one holding every kind of cell (texts, numbers, dates, times,
// durations, totals, pictures, glyphs, shapes, check boxes, HTML,
// telephones, mail addresses, one of them malformed, pictures beside a
// text) under grouping rows, with a cell merged over two columns; and a
// fourth, under the first two, over which a row is being dragged.
//
// The feedback is drawn on the grids' windows once they have painted
// (MontrerRetours, called by the capture), as the mouse would have it
// drawn; so are a hovered row and an incremental search's box.

#include <optional>

#include "foundation/core/Interface.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXCustomSkinListe;
class TInterfaceurListe;

class TVitrineGrille : public TForm {
public:
    explicit TVitrineGrille(TComponent* AOwner);
    ~TVitrineGrille() override;

    // The marching ants around a cell of the first list and a column of the
    // second being widened; the first list takes the focus.
    void MontrerRetours();
    // The feedback of a row dropped between two rows of the fourth list,
    // accepted, as a drag over it would draw it.
    void MontrerDepot();
    // "ma" typed in the first list (its search box over the sorted column)
    // and the mouse over a row of the cell list (its hover).
    void MontrerSurvolEtRecherche();

private:
    TVXCustomSkinListe* NouvelleListe(TWinControl* AParent, const String& ALegende, int ALeft,
                                      int ATop, int AWidth, int AHeight);
    void RemplirListeCellules();
    void ConstruireListeDepot(TWinControl* AParent, int ATop);

    TVXCustomSkinListe* FListeGroupes = nullptr;
    TVXCustomSkinListe* FListeRedimensionnee = nullptr;
    TVXCustomSkinListe* FListeCellules = nullptr;
    RefPtr<TInterfaceurListe> FSourceCellules;
    TVXCustomSkinListe* FListeDepot = nullptr;
    RefPtr<TInterfaceurListe> FSourceDepot;
    // Registered only when no image cache is (the console registers its own).
    std::optional<TInscriptionCacheImages> FCacheImages;
};

}  // namespace vx
