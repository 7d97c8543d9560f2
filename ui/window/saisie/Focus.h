#pragma once
// Giving the focus where it may fail quietly.

namespace vx {

class TWinControl;

// Gives AControl the focus when it can take it: it exists, its window is
// made, it is not going, and it, its parents and its form are visible and
// enabled. False otherwise, and never an exception.
bool EssayerDonnerFocus(TWinControl* AControl);

}  // namespace vx
