#pragma once
// The delay that means "no limit" to every wait of the platform layer
// (mutexes, completion ports).

#include <cstdint>

namespace vx::plateforme {

inline constexpr std::uint32_t kAttenteInfinie = 0xFFFFFFFFu;

}  // namespace vx::plateforme
