#pragma once
// The options of a progress (and of the wait window that shows it).

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"

namespace vx {

enum TVXPatienceOption : std::uint8_t {
    VXPOAvecInterruption,  // the user may interrupt
    VXPOInfinie,           // no bounds: the bounds read as 0 and 2 147 483 647
    VXPODecroissant,       // Avancer counts down
    VXPOInfoSecondaire,    // from here on, for the window only
    VXPOPourcentageProgression,
    VXPOChiffreProgression,
    VXPOAfficherRestant,
    VXPOForcerProcessMessage,
};
using TVXPatienceOptions = EnsembleEnum<TVXPatienceOption>;

}  // namespace vx
