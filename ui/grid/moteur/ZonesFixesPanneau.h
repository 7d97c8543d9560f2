#pragma once
// The list panel's fixed areas: the rows fixed under the grid (totals,
// footers) and the columns fixed on its right. The panel owns them; the
// engine keeps their cell counts in step with the grid and exports their
// texts (a bottom row's from its columns' descriptors).

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/grid/moteur/TypeFixedBottomRow.h"

namespace vx {

// One fixed right column: its title, one text per data row, then
// FFooterCellCnt texts that face the fixed bottom rows.
struct TypeFixedRightCol {
    String Titre;
    std::vector<String> Cells;
    std::int32_t FFooterCellCnt = 0;
};

struct TZonesFixesPanneau {
    // Top to bottom. Each row stays where it is when rows are added: a
    // caller may hold one across a change of the count.
    std::vector<std::unique_ptr<TypeFixedBottomRow>> LignesBas;
    // The bottom rows' leading columns merged into their title cell (0:
    // no title cell).
    std::int32_t NombreColonnesTitreBas = 0;
    std::vector<TypeFixedRightCol> ColonnesDroite;
};

}  // namespace vx
