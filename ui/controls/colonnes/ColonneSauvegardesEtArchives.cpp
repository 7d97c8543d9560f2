#include "ui/controls/colonnes/ColonneSauvegardesEtArchives.h"

#include "foundation/types/TypeInfo.h"

namespace vx {

String TUtilitaireColonneSauvegardesEtArchives::NomColonne(
    TypeColonneSauvegardesEtArchives AColonne) {
    return NomValeurEnumeration(TypeInfoDe<TypeColonneSauvegardesEtArchives>(), AColonne);
}

int TUtilitaireColonneSauvegardesEtArchives::LargeurParDefaut(
    TypeColonneSauvegardesEtArchives AColonne) {
    switch (AColonne) {
        case ColSA_Type:
            return 80;
        case ColSA_Date:
            return 120;
        default:
            return 70;
    }
}

}  // namespace vx
