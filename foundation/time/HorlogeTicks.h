#pragma once
// A source of tick-count instants (milliseconds of the monotonic clock), for
// code that measures delays: the system's clock by default, a clock driven
// by hand in tests, so that no test ever sleeps.

#include <cstdint>
#include <functional>

#include "foundation/time/VXTickCount.h"

namespace vx {

using THorlogeTicks = std::function<std::int64_t()>;

inline THorlogeTicks HorlogeTicksSysteme() {
    return &VXTickCount::TickCount64;
}

}  // namespace vx
