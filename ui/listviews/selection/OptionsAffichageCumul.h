#pragma once
// TypeOptionsAffichageCumul: how a grouping row of a selection list is
// shown (selectable or not, drawn as a line or cell by cell, its level,
// colours, check box and buttons).

#include <cstdint>

#include "ui/lists/TypesListeVelmont.vxd.h"

namespace vx {

struct TypeOptionsAffichageCumul {
    bool FEstSelectionnable = false;
    bool FEstUnCumul = false;
    TypeDessinCumul FGenreCumul = dcLigne;
    bool FEstDeploye = false;
    std::int32_t FNiveau = 0;
    std::int32_t FNiveauMax = 0;
    std::int32_t FCustomIndentNegatif = 0;
    bool FAvecCouleurs = false;
    std::int32_t FCustomColIndex = 0;
    bool FPropagerCoche = false;
    bool FEstCheckCumul = false;
    TypeBoutonsCumul FBoutonsCumul;

    // Every field cleared, then coloured and without a custom column (-1).
    void Initialiser();
    // A grouping row drawn across the row (dcLigneCustom when the content
    // paints it itself), expanded or not, at ANiveau of ANiveauMax; its
    // check box stands for its rows and passes a tick down to them. Not
    // selectable.
    void InitCumulLigne(bool AEstDeploye, bool APersonnaliser, std::int32_t ANiveau,
                        std::int32_t ANiveauMax);
    // The same, drawn cell by cell (dcCustom when the content paints it).
    void InitCumulCellule(std::int32_t ANiveau, std::int32_t ANiveauMax, bool AEstDeploye,
                          bool APersonnaliser);
    // The content paints the row itself from now on: a line becomes a
    // custom line, cells a custom drawing.
    void PersonnaliserAffichage();
};

}  // namespace vx
