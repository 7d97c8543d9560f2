#include "ui/window/ecrans/MetriquesSysteme.h"

#include <cstdint>

#include "ui/window/Dpi.h"

namespace vx {

namespace {

int ValeurA96(int AIndex) {
    switch (AIndex) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 17;
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXMINIMIZED:
            return 160;
        default:
            return 0;
    }
}

}  // namespace

int GetSystemMetricsForDpi(int AIndex, int ADpi) {
    if (ADpi <= 0) ADpi = kDpiReference;
    return static_cast<int>(static_cast<std::int64_t>(ValeurA96(AIndex)) * ADpi / kDpiReference);
}

int GetSystemMetrics(int AIndex) {
    return GetSystemMetricsForDpi(AIndex, DpiCourant());
}

std::uint32_t GetDoubleClickTime() {
    return 500;
}

bool IsThemeActive() {
    return true;
}

}  // namespace vx
