// The list panel's side of title clicks and of its fixed areas' drawn
// controls: the clicked column, the sort menu's inversion marks, where the
// fixed areas begin.
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::SetOriginesZonesFixes(TPoint ABas, TPoint ADroite) {
    FOrigineZoneFixeBas = ABas;
    FOrigineZoneFixeDroite = ADroite;
}

bool TVXCustomSkinListe::InversionMenuTri(std::int32_t ACle) const {
    return ACle >= 1 && ACle <= 2 && FInversionsMenuTri[static_cast<std::size_t>(ACle - 1)];
}

void TVXCustomSkinListe::SetInversionMenuTri(std::int32_t ACle, bool AValue) {
    if (ACle < 1 || ACle > 2) return;
    FInversionsMenuTri[static_cast<std::size_t>(ACle - 1)] = AValue;
}

}  // namespace vx
