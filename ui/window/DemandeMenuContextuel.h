#pragma once
// The context menu asked for from real input, as the window system does.
//
// A right-button release in a windowed control's client area sends the
// control WM_CONTEXTMENU (WParam: its window, LParam: the screen point of
// the release, signed 16 bits each: a screen left of or above the primary
// one gives negative coordinates). The menu key and Shift+F10, when the
// focused control's KeyDown leaves them, send it to that control with the
// point (-1, -1): the keyboard form, which the handlers answer by opening
// the menu at their selection or caret. A control that leaves the message
// unhandled passes it to its parent window (`DefaultHandler`), up to the
// form, which leaves it.
//
// Qt's own context-menu events are swallowed for every widget of the
// application (from the first window made): the controls open their menus
// from WM_CONTEXTMENU only, so a native widget (an edit, a combo box's
// inner line) never shows Qt's menu beside ours.
//
// UI thread only.

#include "ui/window/Canvas.h"
#include "ui/window/Messages.h"
#include "ui/window/Touches.h"

namespace vx {

// The point that WM_CONTEXTMENU carries when the keyboard asked.
inline constexpr TPoint kPointMenuClavier{-1, -1};

// Sends the window AFenetre WM_CONTEXTMENU for the screen point AEcran
// (kPointMenuClavier: the keyboard asked). A number that is no longer a
// window gets nothing. Returns the message's Result.
LRESULT DemanderMenuContextuel(HWND AFenetre, TPoint AEcran);
// The key asks for the context menu (menu key; Shift+F10 alone).
bool EstToucheMenuContextuel(WORD AKey, TShiftState AShift);
// Qt's context-menu events are swallowed from now on (once for the
// process: calling again does nothing).
void IgnorerMenusContextuelsQt();

}  // namespace vx
