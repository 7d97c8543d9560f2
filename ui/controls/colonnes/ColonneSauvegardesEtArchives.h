#pragma once
// The columns of the backups-and-archives list: their identifiers and
// default widths.

#include "foundation/core/Types.h"
#include "ui/controls/colonnes/ColonneSauvegardesEtArchives.vxd.h"

namespace vx {

class TUtilitaireColonneSauvegardesEtArchives {
public:
    // The value's name ("ColSA_Date"), used as the column's Nom.
    static String NomColonne(TypeColonneSauvegardesEtArchives AColonne);
    // Pixels at 96 DPI: 80 for the kind, 120 for the date, 70 for the others.
    static int LargeurParDefaut(TypeColonneSauvegardesEtArchives AColonne);
};

}  // namespace vx
