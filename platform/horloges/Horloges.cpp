#include "platform/horloges/Horloges.h"

#include <time.h>

namespace vx::plateforme {

namespace {
std::int64_t EnMillisecondes(const timespec& ts) {
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

std::int64_t TickCountMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return EnMillisecondes(ts);
}

std::int64_t HeureSystemeUnixMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // Before 1970 the seconds are negative and the nanoseconds positive:
    // the sum still counts whole milliseconds towards the past correctly.
    return EnMillisecondes(ts);
}

}  // namespace vx::plateforme
