#pragma once
// Keyboard shortcuts of menu items: a virtual key with its modifiers in
// one 16-bit value (the key in the low byte), and the text a menu shows
// for it ("Ctrl+Maj+S", "Suppr", "F5"), in French.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/window/Touches.h"

namespace vx {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;

// The key with the modifiers of AShift (ssShift, ssCtrl, ssAlt).
TShortCut ShortCut(WORD AKey, TShiftState AShift);
// "Ctrl+", "Maj+" and "Alt+" in that order, then the key's name; empty for
// no shortcut or a key without a name.
String ShortCutToText(TShortCut AShortCut);

}  // namespace vx
