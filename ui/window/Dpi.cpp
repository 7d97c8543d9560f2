#include "ui/window/Dpi.h"

#include <QtGlobal>
#include <atomic>
#include <cmath>

#include "ui/window/Ecrans.h"

namespace vx {

namespace {
std::atomic<int> gDpiDefini{0};
}

int MulDiv(int A, int B, int C) {
    if (C == 0) return -1;
    const std::int64_t produit = static_cast<std::int64_t>(A) * B;
    std::int64_t quotient = produit / C;
    const std::int64_t reste = produit % C;
    // Halves away from zero, as the platform's routine rounds.
    if (2 * std::llabs(reste) >= std::llabs(static_cast<std::int64_t>(C)))
        quotient += ((produit < 0) != (C < 0)) ? -1 : 1;
    return static_cast<int>(quotient);
}

void ActiverPixelsPhysiques() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

int DpiCourant() {
    if (const int defini = gDpiDefini.load(); defini > 0) return defini;
    // The screens' source: Qt's, or the fake of the tests.
    const int dpi = Screen::PixelsPerInch();
    return dpi > 0 ? dpi : kDpiReference;
}

void DefinirDpi(int ADpi) {
    gDpiDefini.store(ADpi > 0 ? ADpi : 0);
}

int DpiDefini() {
    return gDpiDefini.load();
}

}  // namespace vx
