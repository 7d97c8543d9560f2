#pragma once
// The click of a drawn control that changes its own state (a box ticked, a
// switch turned): the change first, so that FOnClick sees the new state,
// then FOnClick; the press ends and the control is painted again whatever
// the change or the handler does. Only a pressed, enabled control reacts.

#include <functional>

#include "ui/controls/dessines/DrawControls.h"

namespace vx {

void CliquerEnChangeant(TDrawControl& AControle, const std::function<void()>& AChanger);

}  // namespace vx
