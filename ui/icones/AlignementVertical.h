#pragma once
// Where a badge sits vertically in its glyph's box. The drawing kit, which
// the glyph routines will stand on, declares the same alignment for every
// drawing routine; until this library links it, the descriptor declares it
// here, with the kit's names and order.

#include <cstdint>

namespace vx {

enum TVerticalAlignment : std::uint8_t { vaTop, vaBottom, vaCenter };

}  // namespace vx
