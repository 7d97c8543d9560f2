#pragma once
// The envelope of the datagram with which a server answers the console's
// discovery query; it wraps the server's host record.
//
// Datagram (integers little-endian):
//   offset 0   8 bytes  header word: 0x50, then the ASCII characters
//                       "Zephcom" (bytes 50 5A 65 70 68 63 6F 6D)
//   offset 8   4 bytes  check value: CRC-32 of the payload continued from
//                       0xFFFFFFFF (TMethodesMathematique::Crc32), exclusive
//                       or the reply mask (MasqueReponseUDP)
//   offset 12  rest     payload, at least one byte
//
// The check only tells a reply of the product from stray traffic: anyone
// who knows the mask can forge one, so a discovered server is not trusted
// for being discovered.

#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr std::size_t kTailleEnteteReponseUDP = 12;
inline constexpr std::uint64_t kMotEnteteReponseUDP = 0x6D6F636870655A50ull;  // 0x50 "Zephcom"

// The payload of a well-formed reply; an empty array for anything else (too
// short, another header, a check value that does not match).
Octets DecapsulerReponseUDP(std::span<const Octet> ADatagramme);

// The reply that carries the payload (the answering side).
Octets EncapsulerReponseUDP(std::span<const Octet> AContenu);

}  // namespace vx
