#include "ui/window/ecrans/MetriquesSysteme.h"

#include <cstdint>

#include "ui/window/Dpi.h"
#include "ui/window/controles/MetriquesSysteme.h"

namespace vx {

namespace {

int ValeurA96(int AIndex) {
    switch (AIndex) {
        case SM_CXVSCROLL:
        case SM_CYVSCROLL:
            return SM_CXVSCROLL_96;
        case SM_CYHSCROLL:
        case SM_CXHSCROLL:
            return SM_CYHSCROLL_96;
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXDOUBLECLK:
            return SM_CXDOUBLECLK_96;
        case SM_CYDOUBLECLK:
            return SM_CYDOUBLECLK_96;
        case SM_CXMINIMIZED:
            return 160;
        default:
            return 0;
    }
}

}  // namespace

int GetSystemMetricsForDpi(int AIndex, int ADpi) {
    if (ADpi <= 0) ADpi = kDpiReference;
    return MetriqueADpi(ValeurA96(AIndex), ADpi);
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
