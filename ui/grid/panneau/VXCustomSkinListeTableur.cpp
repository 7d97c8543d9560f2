// The list panel's spreadsheet mode: row numbers and column letters, and
// header clicks turned into selections.

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

bool TVXCustomSkinListe::EstDansCoinTableur(std::int32_t, std::int32_t) const { return false; }
bool TVXCustomSkinListe::MouseDownTableur(TShiftState, std::int32_t, std::int32_t) {
    return false;
}
bool TVXCustomSkinListe::SurvolTableur(TShiftState, std::int32_t, std::int32_t) { return false; }
void TVXCustomSkinListe::MouseUpTableur() {}

}  // namespace vx
