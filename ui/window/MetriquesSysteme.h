#pragma once
// The system's metrics, fixed rather than read from the desktop so that
// layouts and tests do not depend on the machine: the values of a 96-DPI
// screen, scaled to a DPI by truncation (value × DPI / 96).

#include <cstdint>

namespace vx {

inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXMINIMIZED = 57;
inline constexpr int SM_CXMENUCHECK = 71;
inline constexpr int SM_CYMENUCHECK = 72;

// The metric at 96 DPI scaled to ADpi; 0 for an index the table does not
// know (as the platform answers).
int GetSystemMetricsForDpi(int AIndex, int ADpi);
// At the current DPI (DpiCourant).
int GetSystemMetrics(int AIndex);
// Milliseconds between the two presses of a double click.
std::uint32_t GetDoubleClickTime();

// Themes are always on: the controls draw themselves.
bool IsThemeActive();

}  // namespace vx
