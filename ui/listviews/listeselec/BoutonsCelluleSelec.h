#pragma once
// The buttons a content asks for in a selection list's cell or title cell:
// action, settings and pop-up buttons become the column's title buttons;
// the other ones are pictogram controls of the grid drawn in the cell,
// made once and found again by the cell and the button's name.

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "ui/listviews/selection/TypesListeSelec.h"

namespace vx {

class TInfoColonneListeSelec;

// Declares ABoutons, in order, in the cell (AColonne, ARang) of AColonneListe
// (content coordinates; ARang a title row for a title); ARect narrows to
// what the pictograms leave for the text.
void DeclarerBoutonsCellule(TInfoColonneListeSelec& AColonneListe,
                            const std::vector<TypeBoutonCellule>& ABoutons, std::int32_t AColonne,
                            std::int32_t ARang, TRect& ARect);

}  // namespace vx
