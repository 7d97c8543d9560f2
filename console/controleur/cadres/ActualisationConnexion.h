#pragma once
// How long, and how often, an entity is refreshed after a change made to
// one of its connections: the state the change brings (a search, a
// connection, the server's own settings) follows within a few seconds.

#include <cstdint>

namespace vx {

inline constexpr std::int64_t kDureeActualisationConnexion = 4000;
inline constexpr std::int64_t kPeriodeActualisationConnexion = 400;

}  // namespace vx
