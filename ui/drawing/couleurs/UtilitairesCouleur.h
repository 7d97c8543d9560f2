#pragma once
// TUtilitairesCouleur: conversions between TColor, the pixel-ordered RGB
// record and HSV (hue in degrees, saturation and value in percent), grey
// tests and the dominant colour of a bitmap. Class methods only; the HSV
// conversions compute in single precision and round halves to even, so
// that their results are those of the recolouring curves.

#include <cstdint>

#include "ui/window/Couleurs.h"

namespace vx {

class TBitmap;

// One 32-bit pixel as its bytes lie in a bitmap row: blue first.
struct TypeCouleurRGB {
    std::uint8_t Bleu = 0;
    std::uint8_t Vert = 0;
    std::uint8_t Rouge = 0;
    std::uint8_t Reserved = 0;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

class TUtilitairesCouleur {
public:
    TUtilitairesCouleur() = delete;

    // The channels of the colour as given (system colours not resolved).
    static TypeCouleurRGB GetRGB(TColor ACol);
    // The TColor value of three channels.
    static int SetRGB(std::uint8_t AR, std::uint8_t AG, std::uint8_t AB);
    static int SetRGB(const TypeCouleurRGB& ARGB);
    static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
    static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);
    static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB);
    // The three channels equal; the fourth byte is not compared.
    static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2);
    // The most frequent colour of the bitmap, the first to reach the best
    // count on a tie; black for a bitmap without pixels. The bitmap is
    // turned to 32 bits per pixel in place.
    static TColor CouleurDominante(TBitmap& ABitmap);
};

}  // namespace vx
