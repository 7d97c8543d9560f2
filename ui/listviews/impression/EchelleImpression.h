#pragma once
// The on-screen scale of printed column widths: a printable width of L
// millimetres drawn over a zone of Z pixels. Every rounding goes to the
// nearest integer, halves to the even neighbour, so that a width read back
// after a drag is the one the user saw.

#include <cstdint>

namespace vx {

// Nearest integer, halves to the even neighbour (the default rounding mode).
std::int32_t ArrondiPair(double AValeur);

struct TEchelleImpression {
    // The printable width in millimetres; nothing is scaled while 0.
    double LargeurMM = 0;
    // The zone's width in pixels.
    std::int32_t ZonePixels = 0;

    bool Active() const { return LargeurMM > 0 && ZonePixels > 0; }
    // P pixels are P x L / Z millimetres (0 without a zone).
    double MillimetresDePixels(std::int32_t APixels) const;
    // M millimetres are M x Z / L pixels, rounded (0 without a width).
    std::int32_t PixelsDeMillimetres(double AMillimetres) const;
    // A descriptor's width in tenths of a millimetre, printed: T / 10 rounded.
    static std::int32_t MillimetresImprimes(std::int32_t ADixiemes);
    // The descriptor's width after a column was resized to APixels.
    std::int32_t DixiemesDePixels(std::int32_t APixels) const;
};

}  // namespace vx
