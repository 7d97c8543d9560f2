#pragma once
// The rounding choices offered for grades (no rounding; up to the next
// tenth, quarter, half or whole point; to the nearest one). Only declared
// and ordered here: the grade screens apply them.

#include <cstdint>

namespace vx {

enum class TypeArrondi : std::uint8_t {
    PasDArrondi,
    DixiemePointSuperieur,
    QuartPointSuperieur,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointLePlusProche,
    QuartPointLePlusProche,
    DemiPointLePlusProche,
    PointLePlusProche,
};

}  // namespace vx
