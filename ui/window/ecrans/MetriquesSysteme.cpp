#include "ui/window/MetriquesSysteme.h"

#include <cstdint>

#include "ui/window/Dpi.h"

namespace vx {

namespace {

// The one table of the metrics at 96 DPI.
int ValeurA96(int AIndex) {
    switch (AIndex) {
        case SM_CXVSCROLL:  // width of a vertical scroll bar
        case SM_CYVSCROLL:
        case SM_CYHSCROLL:  // height of a horizontal scroll bar
        case SM_CXHSCROLL:
            return 17;
        case SM_CXCURSOR:
        case SM_CYCURSOR:
        case SM_CXICON:  // a large icon
            return 32;
        case SM_CXBORDER:  // a window's thin border
            return 1;
        case SM_CXMENUCHECK:  // the check mark of a menu item
        case SM_CYMENUCHECK:
            return 13;
        case SM_CXDOUBLECLK:  // the rectangle both presses of a double click fall in
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXMINIMIZED:
            return 160;
        default:
            return 0;
    }
}

constexpr std::uint32_t kDelaiDoubleClicMs = 500;

}  // namespace

int GetSystemMetricsForDpi(int AIndex, int ADpi) {
    if (ADpi <= 0) ADpi = kDpiReference;
    // Truncated, as every size designed at 96 DPI is.
    return ValeurA96(AIndex) * ADpi / kDpiReference;
}

int GetSystemMetrics(int AIndex) {
    return GetSystemMetricsForDpi(AIndex, DpiCourant());
}

std::uint32_t GetDoubleClickTime() {
    return kDelaiDoubleClicMs;
}

bool IsThemeActive() {
    return true;
}

}  // namespace vx
