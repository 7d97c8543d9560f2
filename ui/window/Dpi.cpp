#include "ui/window/Dpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <atomic>
#include <cmath>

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
    if (qGuiApp != nullptr) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen(); ecran != nullptr) {
            const int dpi = static_cast<int>(std::lround(ecran->logicalDotsPerInch()));
            if (dpi > 0) return dpi;
        }
    }
    return kDpiReference;
}

void DefinirDpi(int ADpi) {
    gDpiDefini.store(ADpi > 0 ? ADpi : 0);
}

int DpiDefini() {
    return gDpiDefini.load();
}

}  // namespace vx
