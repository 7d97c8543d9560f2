#pragma once
// Where the secret block lies in a record-database file. The block is
// found from the file's structure, never by looking for the marker's bytes
// elsewhere: a value stored in the file (a blob) may hold those bytes.
//
// Start of a database file (little-endian; written by the record-database
// layer):
//
//   u16 signature, u8 file version (1), u8 header variant (6: with a
//   secret block), i32 writing product, i32 writing application kind,
//   i32 distribution country, i32 n then n x u32 (version numbers),
//   raw(48) base header, raw(16) marker (MarqueurSecretBase()),
//   i32 count then count bytes: the secret block (1024 bytes), then the
//   rest of the file.

#include <cstdint>

#include "foundation/streams/Stream.h"

namespace vx {

// The offset just after the marker, or -1 when the file has no secret
// block at its place (another file version or header variant, a file cut
// short, other bytes where the marker belongs, a block count beyond the
// file). The stream's position is kept.
std::int64_t TrouverCanary(TStream& AFlux);

// The count of the block that follows the marker at APosition (the block's
// size without its 4-byte count), checked against the stream's size; -1
// when it does not fit. The stream's position is kept.
std::int64_t TailleBlocSecret(TStream& AFlux, std::int64_t APosition);

}  // namespace vx
