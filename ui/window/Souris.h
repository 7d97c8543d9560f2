#pragma once
// The mouse as the controls see it.
//
// A press, release or move over a window becomes WM_… messages for the
// control under the pointer (a child without a window included), in its
// client coordinates; a press in the frame area becomes WM_NC… with the
// WM_NCHITTEST answer. While a control holds the capture, every move and
// release goes to it. Double clicks are found here from the presses, not
// taken from Qt: the second press of a button within the double-click time
// and rectangle on the same control is a WM_…DBLCLK (for controls with
// csDoubleClicks; others get a second press), a third starts again. A left
// press within the double-click time of a double click on the same control
// carries ssTriple (once).
// CM_MOUSEENTER/CM_MOUSELEAVE follow the control under the pointer. Each
// move without capture first asks the window WM_SETCURSOR (LParam: the
// zone in the low word); by default the client area shows the Cursor of the
// child without a window under the pointer, else the window's own.
//
// UI thread only.

#include <cstdint>

#include "ui/window/Canvas.h"
#include "ui/window/Messages.h"
#include "ui/window/Touches.h"

class QMouseEvent;
class QWheelEvent;

namespace vx {

class TControl;
class TWinControl;

TControl* ControleCapture();
void SetCapture(TControl* AControl);
void ReleaseCapture();
// The control is going: the mouse forgets it (capture, pointer over it, last press).
void OublierControleSouris(TControl* AControl);

// The pointer in screen coordinates.
TPoint GetCursorPos();
// The button is held now: as the last mouse event over our windows said
// (not once the control that got the press is gone), or as the window
// system says.
bool BoutonSourisEnfonce(TMouseButton AButton);
// Where the mouse was last seen over one of our windows (screen coordinates).
TPoint PointSouris();
// The window of ours under a screen point (the innermost); 0 when none.
HWND WindowFromPoint(TPoint APoint);

void SourisEnfoncee(TWinControl& AFenetre, QMouseEvent* AEvenement);
void SourisRelachee(TWinControl& AFenetre, QMouseEvent* AEvenement);
void SourisDeplacee(TWinControl& AFenetre, QMouseEvent* AEvenement);
// True when a control handled the wheel.
bool MoletteTournee(TWinControl& AFenetre, QWheelEvent* AEvenement);
void SourisEntree(TWinControl& AFenetre);
void SourisSortie(TWinControl& AFenetre);

}  // namespace vx
