#pragma once
// OnIndexationLigne: the owner's say on each data cell of a list's text
// export (the copy to the clipboard, the search bar's words). The export
// asks before every data cell with idxAjouter and an empty text; a text
// the owner gives becomes a field of its own, then the kind decides what
// comes of the cell itself: idxAjouter writes it after, idxRemplacerCellule
// leaves it out, idxRemplacerLigne leaves out the rest of the line.

#include <cstdint>
#include <functional>

#include "foundation/core/Types.h"

namespace vx {

class TComponent;

enum TypeIndexation : std::uint8_t { idxAjouter, idxRemplacerCellule, idxRemplacerLigne };

// ACol: the grid column; ARow: the data row, from 0.
using TOnIndexationLigne =
    std::function<void(TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                       TypeIndexation& ATypeIndexation, String& AText)>;

}  // namespace vx
