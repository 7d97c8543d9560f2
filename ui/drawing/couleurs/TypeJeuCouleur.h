#pragma once
// A colour set: four shades of one hue, lightest first, and its display
// name. Windows take their accents from one set (the lightest shade in
// light mode, the dark one in dark mode).

#include <vector>

#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

struct TJeuxCouleurs {
    TColor CouleurClaire;
    TColor CouleurMoyen;
    TColor CouleurFoncee;
    TColor CouleurSombre;
    String Nom;

    friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

using TVXJeuxCouleursArr = std::vector<TJeuxCouleurs>;

}  // namespace vx
