#pragma once
// Uniform draws from the system's cryptographic random source: random codes
// and passwords must not be predictable from the clock or earlier draws.

#include <cstdint>

namespace vx {

// A uniform integer from 0 to ABorne - 1 (0 when ABorne is 0). Raises the
// system-error exception when the random source fails.
std::uint32_t TirerEntierInferieurA(std::uint32_t ABorne);

}  // namespace vx
