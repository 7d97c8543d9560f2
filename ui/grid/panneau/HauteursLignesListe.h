#pragma once
// The row heights of a list panel's size classes, and how they follow the
// text size the user chose: the rows grow with the height of a digit in
// the chosen font over that in the standard font.

#include <cmath>
#include <cstdint>

namespace vx::HauteursLignesListe {

// At 96 DPI: 18 for class 0, 22 for class 1, 26 for any other.
constexpr std::int32_t HauteurDeClasse(std::uint8_t ATaille) {
    return ATaille == 0 ? 18 : ATaille == 1 ? 22 : 26;
}
inline constexpr std::int32_t kHauteurTitre = 30;
inline constexpr std::int32_t kHauteurTitreSecondaire = 16;

// 1 at the first text size (AIndexTaille 0), while designing, or without
// a usable reference; else the ratio of the two digit heights.
inline double Facteur(std::uint8_t AIndexTaille, bool AConception, std::int32_t AHauteurStandard,
                      std::int32_t AHauteurChoisie) {
    if (AConception || AIndexTaille == 0 || AHauteurStandard <= 0 || AHauteurChoisie <= 0)
        return 1.0;
    return static_cast<double>(AHauteurChoisie) / AHauteurStandard;
}

// The class's height times the factor, to the nearest integer.
inline std::int32_t HauteurLigne(std::int32_t AHauteurClasse, double AFacteur) {
    if (AFacteur == 1.0) return AHauteurClasse;
    return static_cast<std::int32_t>(std::lround(AHauteurClasse * AFacteur));
}

}  // namespace vx::HauteursLignesListe
