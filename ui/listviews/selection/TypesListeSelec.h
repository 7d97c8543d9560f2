#pragma once
// The values a selection list shares with its contents and containers: a
// cell's coordinates, the option set and the states (generated from
// TypesListeSelec.vxd), and the description of a button drawn in a cell.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/listviews/selection/TypesListeSelec.vxd.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TPopupMenu;

// A cell of a selection list: its column and its row.
struct TypeCoordListeSelec {
    std::int32_t Colonne = 0;
    std::int32_t Rang = 0;

    static TypeCoordListeSelec Create(std::int32_t AColonne, std::int32_t ARang) {
        return TypeCoordListeSelec{AColonne, ARang};
    }
    friend bool operator==(const TypeCoordListeSelec&, const TypeCoordListeSelec&) = default;
};

// A button drawn in a cell: its name and picture (a five-state image, or a
// glyph of the icon font), what it does, its pop-up menu (not owned), its
// hint and click, and where its picture stands against the cell's text.
struct TypeBoutonCellule {
    String Nom;
    String Image5Etats;
    TypeGenreBoutonCellule GenreBouton = GB_Action;
    TypeInfoChar InfoChar = TypeInfoChar::Empty();
    TypeCodeChar Ornafont = 0;
    TPopupMenu* PopupMenu = nullptr;
    bool Btn3Pts = false;
    String Hint;
    TNotifyEvent OnClick;
    TPicTextPosition Pos = ptpLeftPicCenterTxt;
};

}  // namespace vx
