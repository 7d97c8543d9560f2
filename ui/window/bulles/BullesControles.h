#pragma once
// The hints of our controls: the mouse resting on a windowed control asks
// the hint manager for its hint (the control, or the nearest parent, whose
// ShowHint is on), the control answering the CM_HINTSHOW message with the
// THintInfo record in LParam (a result other than 0 refuses the hint). A
// press, a key or the application's deactivation hides the hint.
//
// Installed once at start-up, after the application object:
//   ActiverBullesControles();

namespace vx {

class TControl;

void ActiverBullesControles();
void DesactiverBullesControles();

// The control whose hint shows for the one under the mouse: itself or the
// nearest parent with ShowHint (nullptr: none).
TControl* ControleBulle(TControl* AControle);

}  // namespace vx
