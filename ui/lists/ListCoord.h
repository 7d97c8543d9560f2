#pragma once
// TListCoord: a cell of a list, by column (X) and row (Y).

#include <cstdint>

namespace vx {

struct TListCoord {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    static constexpr TListCoord Create(std::int32_t AX, std::int32_t AY) { return {AX, AY}; }
    friend constexpr bool operator==(const TListCoord&, const TListCoord&) = default;
};

}  // namespace vx
