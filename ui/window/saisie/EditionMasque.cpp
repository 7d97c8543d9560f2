/*
 * Keys reach the plain edit first and the mask second, while messages take the other way: the mask
 * may keep one from the edit.
 */
#include "ui/window/saisie/EditionMasque.h"

namespace vx {

void TCustomMaskEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    TEdit::KeyDown(AKey, AShift);
    FMasque.KeyDown(AKey, AShift);
}

void TCustomMaskEdit::KeyPress(Char& AKey) {
    TEdit::KeyPress(AKey);
    FMasque.KeyPress(AKey);
}

void TCustomMaskEdit::Dispatch(TMessage& AMessage) {
    if (FMasque.Dispatch(AMessage)) return;
    if (AMessage.Msg == CM_EXIT && IsMasked()) FMasque.Sortir([this] { ValidateEdit(); });
    TEdit::Dispatch(AMessage);
}

}  // namespace vx
