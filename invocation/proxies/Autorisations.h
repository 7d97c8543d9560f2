#pragma once
// Bits of the flags word of a request (Autorisations) that the proxies
// read. The full table belongs with the exchange frames.

#include <cstdint>

namespace vx {

// No annex data are read for the request (no backend transaction).
inline constexpr std::int32_t kAutorisationSansDonneesAnnexes = 0x8000;
// The bits the executing side compares with the declared attributes: all
// but 0x10, 0x80, 0x1000, 0x80000 and 0x100000, which transport layers may
// add or remove.
inline constexpr std::uint32_t kMasqueSecuriteCommunication = 0xFFE7EF6Fu;

}  // namespace vx
