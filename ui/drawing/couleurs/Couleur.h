#pragma once
// Colours in the 0..240 hue, luminance and saturation model, and the
// colours derived from it (pastel, lighter, darker, modulated, readable text
// colour). Every routine is a pure function: integer arithmetic only, each
// division truncating toward zero, so that a colour goes to HLS and back to
// the same value on every machine.
//
// Hue: 0 red, 40 yellow, 80 green, 120 cyan, 160 blue, 200 magenta. A grey
// has saturation 0 and the undefined hue 160.

#include <cstdint>

#include "ui/window/Couleurs.h"

namespace vx {

inline constexpr int kHlsMax = 240;
inline constexpr int kRgbMax = 255;
inline constexpr int kTeinteIndefinie = kHlsMax * 2 / 3;

struct TypeCouleurHLS {
    std::uint16_t Teinte = 0;
    std::uint16_t Luminosite = 0;
    std::uint16_t Saturation = 0;

    // The RGB colour of this triple.
    TColor VersCouleur() const;
    friend constexpr bool operator==(const TypeCouleurHLS&, const TypeCouleurHLS&) = default;
};

// The triple of an RGB colour; system colours are not resolved (callers
// pass RGB values).
TypeCouleurHLS CouleurVersHLS(TColor AColor);
// One channel, on 0..240, for the hue AH between the two magic values.
int TeinteVersComposante(int M1, int M2, std::int16_t AH);

struct TypeCouleurComposantes {
    TColor Couleur;
    // Resolves the colour in place and gives its channels; greyish when the
    // channels differ by less than 10 or the saturation is below 8.
    void Decomposer(std::uint8_t& R, std::uint8_t& G, std::uint8_t& B, bool& AGrisatre);
};

// A light, soft variant of the colour (system colours resolved).
TColor CouleurPastel(TColor AColor);
// The colour with luminance and saturation scaled by the percentages; with
// AActif False the colour as given, system colour constants included.
TColor ModulerCouleur(bool AActif, TColor AColor, int APourcentLuminosite, int APourcentSaturation);
// Black or white, whichever reads on the colour.
TColor CouleurTexteContrastee(TColor AColor);
// The colour with its luminance lowered (not below 0) or raised (not above
// 240) by AEcart.
TColor AssombrirCouleur(TColor AColor, std::uint32_t AEcart);
TColor EclaircirCouleur(TColor AColor, std::uint32_t AEcart);

}  // namespace vx
