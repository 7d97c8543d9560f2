#pragma once
// Rows of "label: value" placed one under the other in a container: the
// label in bold in a column of its own, the value beside it in the plain
// style, wrapped within its column when it is long (names, paths).
//
//   const int bas = PlacerProprietes(*page, lignes, 0, valeurs);
//
// The labels belong to AParent (it frees them); AValeurs receives the value
// labels in the order of the rows, so that a caller can read or restyle
// them later.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TVXLabel;
class TWinControl;

struct TPropriete {
    String Libelle;
    String Valeur;
};

// Column widths at 96 DPI.
inline constexpr int kLargeurLibellesProprietes = 170;
inline constexpr int kLargeurValeursProprietes = 380;

// Places the rows from ATop; answers the bottom of the last one.
int PlacerProprietes(TWinControl& AParent, const std::vector<TPropriete>& ALignes, int ATop,
                     std::vector<TVXLabel*>* AValeurs = nullptr);

// One label across both columns (a message, a heading); answers its bottom.
TVXLabel* PlacerTexte(TWinControl& AParent, const String& ATexte, int ATop, int& ABas);

}  // namespace vx
