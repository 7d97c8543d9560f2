// The dimension setters: what each keeps of the grid's invariants, what it
// defers while updates are locked and what it tells the panel.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces it.
void TVelmontListe::SetDefaultMinColWidth(std::int32_t AValue) {
    FDefaultMinColWidth = AValue;
}

void TVelmontListe::SetTopRow(std::int32_t AValue) {
    if (AValue != TopRow()) MoveTopLeft(LeftCol(), AValue);
}

void TVelmontListe::SetLeftCol(std::int32_t AValue) {
    if (AValue != LeftCol()) MoveTopLeft(AValue, TopRow());
}

void TVelmontListe::SetNombreLignes(std::int32_t ANombre, std::int32_t /*AModeSelection*/,
                                    std::int32_t /*ALigneHaut*/) {
    ChangeSize(FColCount, ANombre + FFixedRows, true);
}

void TVelmontListe::ColumnMoved(std::int32_t AFrom, std::int32_t ATo) {
    Invalidate();
    FListe->DoColumnMoved(AFrom, ATo);
}

void TVelmontListe::RowMoved(std::int32_t AFrom, std::int32_t ATo) {
    Invalidate();
    FListe->DoRowMoved(AFrom, ATo);
}

}  // namespace vx
