#pragma once
// Lengths in centimetres, inches, millimetres, tenths of millimetres and
// points turned into pixels of the target device and of the screen, and
// back. X uses the horizontal resolution, Y the vertical one; integer
// results are rounded to the nearest, halves to even.

#include <cstdint>

#include "ui/drawing/texte/TypesDessin.h"

class QPaintDevice;

namespace vx {

using TypePica = std::int32_t;
using TypeMillimetres = double;

enum TypeUniteImp : std::uint8_t { impCentimetre, impPixel, impInch };
enum TypeUniteConversion : std::uint8_t { MillimetreEnPixel, PixelEnMillimetre };
enum TypeAxeImp : std::uint8_t { impAbscisse, impOrdonnee };

// Where a converter takes the target's resolution: the current printer, a
// screen device, a given device, or a value set by hand (600 at first).
enum TypeGenreHandleConvertisseur : std::uint8_t {
    ghcImprimante,
    ghcEcran,
    ghcSpecifique,
    ghcManuel
};

class TConvertisseurUnitesImp {
public:
    static constexpr double kFacteurInch = 0.3937007874015748;
    static constexpr int kResolutionSansImprimante = 600;

    // ADevice: the device whose resolution is the target's (ghcEcran,
    // ghcSpecifique); null when none is given. A printer-kind converter
    // takes the current printer's resolution, 600 × 600 without printer.
    explicit TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle,
                                     const QPaintDevice* ADevice = nullptr);
    ~TConvertisseurUnitesImp();

    TypeGenreHandleConvertisseur GenreHandle() const { return FGenreHandle; }
    TSize PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
    // Only a converter set by hand changes its resolution.
    void SetPixelsPerInchPrinter(TSize AValeur);
    TSize PixelsPerInchScreenCourant() const { return FPixelsPerInchScreen; }

    int InchesEnPixelsX(double AInches) const;
    int InchesEnPixelsY(double AInches) const;
    int CentimetresEnPixelsX(double ACms) const;
    int CentimetresEnPixelsY(double ACms) const;
    int Convert10eMillimetresEnPixelsX(double A10eMm) const;
    int Convert10eMillimetresEnPixelsY(double A10eMm) const;
    int PicasEnPixelsY(double APicas) const;
    // In tenths of millimetres.
    double PixelsEnMillimetresX(int APix) const;
    double PixelsEnMillimetresY(int APix) const;
    int MillimetresEnPixelsEcranX(double AMms) const;
    int MillimetresEnPixelsEcranY(double AMms) const;
    double PixelsEcranXEnMillimetres(int APix) const;
    double PixelsEcranYEnMillimetres(int APix) const;
    int PixelsEnPixelsEcranX(int APix) const;
    int PixelsEnPixelsEcranY(int APix) const;

    // The device's logical resolution.
    static TSize GetResolution(const QPaintDevice& AContexte);
    // The screen's (the current DPI both ways).
    static TSize PixelsPerInchScreen();
    // The current printer's resolution; on a failure the default printer is
    // selected and asked once more; nothing when that fails too.
    static bool GetPrinterResolution(TSize& AResolution);

private:
    TypeGenreHandleConvertisseur FGenreHandle;
    TSize FPixelsPerInchPrinter;
    TSize FPixelsPerInchScreen;
};

// The converter of the report being generated (null between generations):
// the report owns it; fonts sized in points and margins convert through it.
extern TConvertisseurUnitesImp* ConvertisseurUnitesCourant;

}  // namespace vx
