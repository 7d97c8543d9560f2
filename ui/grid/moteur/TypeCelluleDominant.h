#pragma once
// The dominant kind of a column's cells, as the search, the auto-fit's
// column pass and the statistics read it: one count, so that a column
// never has two dominant kinds depending on who asks.

#include <span>

#include "ui/lists/InfosCell.h"

namespace vx {

// The kind most of the cells have, the lowest kind winning a tie;
// dwDefault when none counts. A cell without kind, or a text cell with an
// empty text, is not counted: an empty column of numbers stays a number
// column however many blank rows it has.
TypeDrawCell TypeCelluleDominant(std::span<const TypeInfosCell> ACellules);

}  // namespace vx
