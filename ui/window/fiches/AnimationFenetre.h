#pragma once
// A top-level window shown or hidden with an effect. The only effect drawn
// is the fade (AW_BLEND): the window's opacity goes from 0 to 1 (or back)
// over the time asked; the slides and the centre effect are accepted and
// shown as a plain show or hide, the end state being what matters. A form
// goes through its own showing and hiding (OnShow, OnHide, its order among
// the windows, the activation as its kind says); another window is shown
// without activation unless AW_ACTIVATE asks for it.

#include <cstdint>

#include "ui/window/Messages.h"

namespace vx {

inline constexpr std::uint32_t AW_HOR_POSITIVE = 0x00000001u, AW_HOR_NEGATIVE = 0x00000002u,
                               AW_VER_POSITIVE = 0x00000004u, AW_VER_NEGATIVE = 0x00000008u,
                               AW_CENTER = 0x00000010u, AW_HIDE = 0x00010000u,
                               AW_ACTIVATE = 0x00020000u, AW_SLIDE = 0x00040000u,
                               AW_BLEND = 0x00080000u;

// False when the number is not a window, or the window already is as asked
// (shown, or hidden with AW_HIDE). A fade ends on the loop's timers: the
// window is hidden (AW_HIDE) only once the fade is over.
bool AnimateWindow(HWND AFenetre, std::uint32_t ADureeMs, std::uint32_t AFlags);

}  // namespace vx
