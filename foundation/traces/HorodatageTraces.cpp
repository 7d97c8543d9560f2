/*
 * Reads the wall clock as UTC milliseconds and converts it to local time.
 */
#include "foundation/traces/HorodatageTraces.h"

#include "foundation/time/VXTickCount.h"

namespace vx::HorodatageTraces {

TDateTime Maintenant() {
    return VXTickCount::HeureSystemeVersDateTime(VXTickCount::HeureSystemeMs(), false);
}

}  // namespace vx::HorodatageTraces
