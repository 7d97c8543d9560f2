#pragma once
// One row fixed under the grid (a total, a footer): it follows the grid's
// columns but the list panel paints it, each cell by its column's
// descriptor (DessinerFixedBottomRow), the leading columns merged into one
// title cell (DessinerFixedBottomRowTitre). The panel owns its rows
// (TZonesFixesPanneau); the engine gives each row one cell per grid column
// and reads their texts for the export.
//
// Height: a row follows the grid's default row height until it is given
// one of its own, held in 96-DPI pixels, so that a change of resolution
// (which changes the grid's) scales it without being stored again:
//
//   TypeFixedBottomRow total(*grille, *panneau);
//   total.SetRowHeight(30);   // 30 at 96 DPI, 60 at 192 DPI
//   total.RowHeight();        // in the grid's pixels, zoom included

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "ui/lists/TypesListeVelmont.h"

namespace vx {

class IPanneauGrille;
class TVelmontListe;

// A bottom cell as last painted, in the panel's coordinates; empty while
// the cell is not shown. TitleRect is set only on the first cell after the
// title span: the merged title it draws.
struct TypeFixedCell {
    TRect Rect;
    TRect TitleRect;
};

class TypeFixedBottomRow {
public:
    TypeFixedBottomRow(TVelmontListe& AGrille, IPanneauGrille& APanneau);

    // With the default height, the grid's default row height at the zoom's
    // text scale (the rows of the grid grow alike); otherwise the row's own
    // height, zoomed as a grid row of that height would be, at the grid's
    // resolution.
    std::int32_t RowHeight() const;
    // AValue in 96-DPI pixels; the row no longer follows the default, and
    // the panel lays out again.
    void SetRowHeight(std::int32_t AValue);
    bool DefaultRowHeight() const { return FDefaultRowHeight; }
    // The stored height: 96-DPI pixels for a row of its own height, the
    // default it last took otherwise.
    std::int32_t HauteurStockee() const { return FRowHeight; }
    // A row at the default height notes the grid's current default (it
    // keeps following it).
    void SuivreHauteurParDefaut();

    // One per grid column (the engine keeps the count in step).
    std::vector<TypeFixedCell> Cells;

private:
    TVelmontListe* FVelmontListe;
    IPanneauGrille* FSkinListe;
    std::int32_t FRowHeight = 0;
    bool FDefaultRowHeight = true;
};

// The drawing state a descriptor gets for a bottom cell: fixed and not
// editable for the title and the cells of fixed columns, not editable for
// a column that is not, nothing otherwise.
TListKlxDrawState EtatCelluleFixedBottom(bool ATitre, bool AColonneFixe, bool AEditable);

}  // namespace vx
