/*
 * Tallies the cells by kind in one pass, then scans the tallies for the largest.
 */
#include "ui/grid/moteur/TypeCelluleDominant.h"

#include <array>

#include "ui/lists/StatistiquesListe.h"

namespace vx {

TypeDrawCell TypeCelluleDominant(std::span<const TypeInfosCell> ACellules) {
    std::array<std::int32_t, kNombreTypesCellule> comptes{};
    for (const TypeInfosCell& cellule : ACellules) {
        const TypeDrawCell genre = cellule.FDrawCell;
        // The kind indexes comptes below, so a value past its end must be dropped here.
        if (genre == dwDefault || genre >= kNombreTypesCellule) continue;
        if (genre == dwTexte && cellule.FTexte.empty()) continue;
        ++comptes[genre];
    }
    TypeDrawCell dominant = dwDefault;
    // Starting from 0, a kind without cells never wins; tallies 2, 3, 3 give the second kind.
    std::int32_t meilleur = 0;
    // Strictly more, in kind order: the lowest kind keeps a tie.
    for (std::size_t k = 0; k < comptes.size(); ++k)
        if (comptes[k] > meilleur) {
            meilleur = comptes[k];
            dominant = static_cast<TypeDrawCell>(k);
        }
    return dominant;
}

}  // namespace vx
