#pragma once
// Values of the transport that the product chooses once and that every
// console and server of the product must share.
//
// Each is a setting: the default below, unless the installation (or a test)
// sets another value at start-up, before any exchange.

#include <cstdint>

namespace vx {

// Mixed by exclusive or into the check value of every discovery reply
// (see decouverte/EnveloppeReponseUDP.h).
inline constexpr std::uint32_t kMasqueReponseUDPParDefaut = 0x6A09E667u;

std::uint32_t MasqueReponseUDP();
void DefinirMasqueReponseUDP(std::uint32_t AMasque);

}  // namespace vx
