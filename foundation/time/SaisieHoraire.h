#pragma once
// Reading what a user types into a duration field: hours and minutes with
// any separator (8h30, 8:30, 8 30, 8.30), a lone number read as hours or as
// HHMM, or decimal hours or sequences.

#include "foundation/core/Types.h"
#include "foundation/time/Duree.h"
#include "foundation/time/OptionSaisieDuree.h"

namespace vx {

class TSaisieHoraire {
public:
    TSaisieHoraire() = delete;

    enum TypeErreurSaisieHoraire { esAucune, esFormatInvalide, esDureeHorsLimite };

    // Reads AChaine into ADureeSaisie (in days). Only SD_EnCentieme
    // (decimal hours) and SD_EnSequence (a number of ADureeSequence) change
    // the reading. Out of range: at or above ADureeMax, or below ADureeMin;
    // ADureeSaisie then still holds the duration read. Never raises.
    static TypeErreurSaisieHoraire ValiderSaisie(StringView AChaine,
                                                 TypeOptionsSaisieDuree AOptionSaisieDuree,
                                                 TypeDuree ADureeMin, TypeDuree ADureeMax,
                                                 TypeDuree ADureeSequence, TypeDuree& ADureeSaisie);

    // Numbers of more than this many hours or minutes are out of range.
    static constexpr long long kNombreMaximum = 35204649;
};

}  // namespace vx
