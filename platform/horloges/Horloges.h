#pragma once
// The two clocks of the system: a monotonic count of milliseconds for
// delays and time-outs, which never goes back and ignores changes of the
// wall clock, and the wall clock itself in UTC.

#include <cstdint>

namespace vx::plateforme {

// Milliseconds of the monotonic clock (its origin is the machine's start).
std::int64_t TickCountMs();

// Milliseconds of the wall clock, UTC, since 1970-01-01 00:00:00.
std::int64_t HeureSystemeUnixMs();

}  // namespace vx::plateforme
