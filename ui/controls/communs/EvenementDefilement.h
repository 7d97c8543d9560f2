#pragma once
// The scroll event of the screens' scrolling controls (the box, the
// frames): a handler sees the scroll code and the whole position of each
// WM_HSCROLL / WM_VSCROLL first, and the position it leaves is the one
// scrolled to.

#include <cstdint>
#include <functional>

#include "ui/window/controles/ControleDefilant.h"

namespace vx {

using TEvenementDefilement =
    std::function<void(TControl* ASender, std::uint16_t AScrollCode, int& AScrollPos)>;

// Shows AMessage (a WM_HSCROLL or WM_VSCROLL of AControle) to AEvenement
// with the whole position (the message's 16 bits would cut it). A position
// the handler changes goes into the message; a thumb's move, which may be
// too wide for the message, goes to the bar, and the message names the
// bar's (clamped) position. Nothing without a handler.
void SignalerDefilement(TScrollingWinControl& AControle, TMessage& AMessage,
                        const TEvenementDefilement& AEvenement);

}  // namespace vx
