#pragma once
// Pixels and dots per inch. The window layer works in device pixels: Qt's
// own high-DPI scaling is turned off (ActiverPixelsPhysiques, before the
// application object exists), and sizes designed at 96 DPI are scaled by
// the layer itself. The current DPI comes from a setting when one is given
// (tests use 96, 120 and 144), else from the primary screen, else 96.

#include <cstdint>

namespace vx {

inline constexpr int kDpiReference = 96;

// A × B / C rounded to the nearest (halves away from zero), with a 64-bit
// intermediate; -1 when C is 0.
int MulDiv(int A, int B, int C);

// Turns Qt's high-DPI scaling off; call before the application object.
void ActiverPixelsPhysiques();

// The DPI in use: the setting, else the primary monitor's (Screen),
// else 96.
int DpiCourant();
// Sets the DPI; 0 goes back to the screen's.
void DefinirDpi(int ADpi);
// The DPI set (0 when it comes from the screen).
int DpiDefini();

}  // namespace vx
