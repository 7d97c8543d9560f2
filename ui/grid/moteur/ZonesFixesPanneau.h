#pragma once
// The list panel's fixed areas as the export reads them: the rows fixed
// under the grid (totals, footers) and the columns fixed on its right. The
// panel owns them; the engine only reads their texts.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// One fixed bottom row: its title and one text per grid column.
struct TypeFixedBottomRow {
    String Titre;
    std::vector<String> Cells;
};

// One fixed right column: its title, one text per data row, then
// FFooterCellCnt texts that face the fixed bottom rows.
struct TypeFixedRightCol {
    String Titre;
    std::vector<String> Cells;
    std::int32_t FFooterCellCnt = 0;
};

struct TZonesFixesPanneau {
    std::vector<TypeFixedBottomRow> LignesBas;
    // The bottom rows' leading columns given to their title.
    std::int32_t NombreColonnesTitreBas = 0;
    std::vector<TypeFixedRightCol> ColonnesDroite;
};

}  // namespace vx
