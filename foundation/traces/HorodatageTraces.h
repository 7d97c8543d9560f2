#pragma once
// The local date-time that stamps trace lines.

#include "foundation/core/DateTime.h"

namespace vx::HorodatageTraces {

// The current local date-time (the zone of FuseauHoraire).
TDateTime Maintenant();

}  // namespace vx::HorodatageTraces
