// The list panel's fixed bottom rows: drawn under the grid by the column
// descriptors.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

std::int32_t TVXCustomSkinListe::NombreFixedBottomRows() const { return 0; }
void TVXCustomSkinListe::SetNombreFixedBottomRows(std::int32_t) {}
TPoint TVXCustomSkinListe::GetOrigineFixedBottomRows() const {
    return TPoint{0, FGrille->Height() + 1};
}
TAbstractInfoColonne* TVXCustomSkinListe::GetCelluleFixedBottom(TPoint, TListCoord& ACell) const {
    ACell = TListCoord{-1, -1};
    return nullptr;
}
TDrawControl* TVXCustomSkinListe::GetDrawControlEnPosition(std::int32_t, std::int32_t,
                                                           bool) const {
    return nullptr;
}

}  // namespace vx
