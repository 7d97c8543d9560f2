/*
 * Converts lengths with two resolutions read once, when the converter is built: the target's and
 * the screen's. Each conversion multiplies or divides by one of them, through Ppi, and the results
 * in pixels are rounded by Arrondi. A printer or screen setting that changes afterwards is not
 * seen by an existing converter. ConvertisseurUnitesCourant shares one converter with code that is
 * not handed one.
 */
#include "printing/dessin/ConvertisseurUnites.h"

#include <QPaintDevice>
#include <cmath>

#include "printing/imprimantes/ListeImprimantes.h"
#include "ui/window/Dpi.h"

namespace vx {

TConvertisseurUnitesImp* ConvertisseurUnitesCourant = nullptr;

namespace {

int Arrondi(double AValeur) {
    // Rounding follows the current floating-point mode, by default halves to even: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int>(std::nearbyint(AValeur));
}

// A resolution of 0 would divide by zero; such a device is taken as 96.
double Ppi(int AValeur) {
    return AValeur > 0 ? AValeur : kDpiReference;
}

}  // namespace

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle,
                                                 const QPaintDevice* ADevice)
    : FGenreHandle(AGenreHandle), FPixelsPerInchScreen(PixelsPerInchScreen()) {
    switch (AGenreHandle) {
        case ghcImprimante:
            // A device given by the caller takes precedence, and the printer list is then not
            // consulted.
            if (ADevice != nullptr) {
                FPixelsPerInchPrinter = GetResolution(*ADevice);
            } else if (!GetPrinterResolution(FPixelsPerInchPrinter)) {
                FPixelsPerInchPrinter = {kResolutionSansImprimante, kResolutionSansImprimante};
            }
            break;
        case ghcEcran:
            FPixelsPerInchPrinter =
                ADevice != nullptr ? GetResolution(*ADevice) : FPixelsPerInchScreen;
            break;
        case ghcSpecifique:
            FPixelsPerInchPrinter = ADevice != nullptr ? GetResolution(*ADevice) : TSize{};
            break;
        case ghcManuel:
            FPixelsPerInchPrinter = {kResolutionSansImprimante, kResolutionSansImprimante};
            break;
    }
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() {
    FPixelsPerInchPrinter = {};
    FPixelsPerInchScreen = {};
}

void TConvertisseurUnitesImp::SetPixelsPerInchPrinter(TSize AValeur) {
    if (FGenreHandle == ghcManuel) FPixelsPerInchPrinter = AValeur;
}

int TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const {
    return Arrondi(AInches * Ppi(FPixelsPerInchPrinter.cx));
}
int TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const {
    return Arrondi(AInches * Ppi(FPixelsPerInchPrinter.cy));
}
int TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACms) const {
    // kFacteurInch is the number of inches in a centimetre, 1 / 2.54, so 2.54 cm at 600 pixels per
    // inch give 600.
    return Arrondi(ACms * Ppi(FPixelsPerInchPrinter.cx) * kFacteurInch);
}
int TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACms) const {
    return Arrondi(ACms * Ppi(FPixelsPerInchPrinter.cy) * kFacteurInch);
}
int TConvertisseurUnitesImp::Convert10eMillimetresEnPixelsX(double A10eMm) const {
    // Dividing by 100 turns tenths of millimetres into centimetres: 254 at 600 pixels per inch is
    // 2.54 cm, so 600 pixels.
    return Arrondi(A10eMm / 100 * Ppi(FPixelsPerInchPrinter.cx) * kFacteurInch);
}
int TConvertisseurUnitesImp::Convert10eMillimetresEnPixelsY(double A10eMm) const {
    return Arrondi(A10eMm / 100 * Ppi(FPixelsPerInchPrinter.cy) * kFacteurInch);
}
int TConvertisseurUnitesImp::PicasEnPixelsY(double APicas) const {
    // The unit is 1/72 of an inch: 12 at 600 pixels per inch give 100 pixels.
    return Arrondi(APicas * (1.0 / 72) * Ppi(FPixelsPerInchPrinter.cy));
}
double TConvertisseurUnitesImp::PixelsEnMillimetresX(int APix) const {
    // An inch is 254 tenths of a millimetre, so this undoes Convert10eMillimetresEnPixelsX apart
    // from the rounding.
    return APix * 254.0 / Ppi(FPixelsPerInchPrinter.cx);
}
double TConvertisseurUnitesImp::PixelsEnMillimetresY(int APix) const {
    return APix * 254.0 / Ppi(FPixelsPerInchPrinter.cy);
}
int TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AMms) const {
    // The screen conversions take whole millimetres, not tenths: 25.4 at 96 pixels per inch give
    // 96.
    return Arrondi(AMms * 0.1 * Ppi(FPixelsPerInchScreen.cx) * kFacteurInch);
}
int TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AMms) const {
    return Arrondi(AMms * 0.1 * Ppi(FPixelsPerInchScreen.cy) * kFacteurInch);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int APix) const {
    // 96 pixels at 96 per inch give 25.4, in millimetres, unlike PixelsEnMillimetresX.
    return APix * 10 / kFacteurInch / Ppi(FPixelsPerInchScreen.cx);
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int APix) const {
    return APix * 10 / kFacteurInch / Ppi(FPixelsPerInchScreen.cy);
}
int TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int APix) const {
    // Ppi returns a double, so the division keeps its fraction: 300 pixels at 600 per inch become
    // 48 on a 96 screen.
    return Arrondi(APix * Ppi(FPixelsPerInchScreen.cx) / Ppi(FPixelsPerInchPrinter.cx));
}
int TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int APix) const {
    return Arrondi(APix * Ppi(FPixelsPerInchScreen.cy) / Ppi(FPixelsPerInchPrinter.cy));
}

TSize TConvertisseurUnitesImp::GetResolution(const QPaintDevice& AContexte) {
    return {AContexte.logicalDpiX(), AContexte.logicalDpiY()};
}

TSize TConvertisseurUnitesImp::PixelsPerInchScreen() {
    const int dpi = DpiCourant();
    return {dpi, dpi};
}

bool TConvertisseurUnitesImp::GetPrinterResolution(TSize& AResolution) {
    // Writes the resolution only when there is a current printer, so a failed call leaves the
    // caller's value as it was.
    auto lire = [&AResolution]() {
        const auto imprimante = ListeImprimantes().Courante();
        if (!imprimante) return false;
        AResolution = imprimante->Resolution;
        return true;
    };
    try {
        if (lire()) return true;
    } catch (const std::exception&) {
        // The current printer cannot be reached: the default one is tried.
    }
    try {
        // Reached after an exception and also when there was simply no current printer. The
        // selection is not put back here afterwards.
        ListeImprimantes().SetIndex(-1);
        return lire();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vx
