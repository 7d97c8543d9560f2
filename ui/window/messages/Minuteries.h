#pragma once
// Window timers, keyed by (window, id): each period sends WM_TIMER with the
// id in WParam to the window's WndProc. Setting an id that runs restarts it
// with the new period (so a short timer restarted by each of a burst of
// events fires once, after the burst); a handler's exception goes to
// Application.HandleException and the timer goes on. A window's timers stop
// when the window goes. UI thread only.

#include <cstdint>

#include "ui/window/Messages.h"

namespace vx {

// AId, or 0 when the number is not a window.
std::uintptr_t SetTimer(HWND AFenetre, std::uintptr_t AId, std::uint32_t APeriodeMs);
// False when no such timer ran.
bool KillTimer(HWND AFenetre, std::uintptr_t AId);
void ArreterMinuteriesFenetre(HWND AFenetre);
// The period of the timer that runs (0 when none does).
std::uint32_t PeriodeMinuterie(HWND AFenetre, std::uintptr_t AId);

}  // namespace vx
