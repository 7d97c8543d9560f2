#pragma once
// TypeInfoCumul: a grouping row of a list, a row that heads a level of the
// rows below it and can be expanded or folded.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/lists/TypesListeVelmont.vxd.h"

namespace vx {

struct TypeInfoCumul {
    bool FEstDeploye = false;
    std::int32_t FLevel = 0;
    std::int32_t FLevelMax = 0;
    TypeCelluleCumul FCelluleCumul = ccNonDefinie;
    String Texte;
    TypeDessinCumul DessinCumul = dcLigne;
    TypeOptionsCumul OptionsCumul;
    std::int32_t CustomColIndex = 0;
    std::int32_t CustomIndentNegatif = 0;
    std::int32_t CustomRepetitionOffset = 0;
    TypeGestionFlecheSansFils GestionFlecheSansFils = gfssInvisible;
    TypeBoutonsCumul BoutonsCumul;
    bool AvecCouleurs = false;
    std::uint32_t NumeroArticle = 0;  // record number of the row

    // A deployable row of level ALevel out of ALevelMax, coloured, with no
    // custom column and no buttons. A row given level 0 in a list that has
    // levels is the first level: it becomes 1, of at least 2.
    static TypeInfoCumul CreateLevel(bool AEstDeploye, std::int32_t ALevel, std::int32_t ALevelMax,
                                     TypeDessinCumul ADessinCumul);
    // The single grouping level: level 1 of 2.
    static TypeInfoCumul CreateLigneSeule(bool AEstDeploye, TypeDessinCumul ADessinCumul);

    void DeclarerTypeCellule(TypeCelluleCumul ATypeCelluleCumul) {
        FCelluleCumul = ATypeCelluleCumul;
    }
    // Deployable, not a title, and not at the deepest level.
    bool EstDeployable() const;
    // Drawn as one line across the row (a line, a custom line, a title)
    // rather than cell by cell.
    bool EstDessineEnLigne() const {
        return DessinCumul == dcLigne || DessinCumul == dcLigneCustom || DessinCumul == dcTitre;
    }
};

}  // namespace vx
