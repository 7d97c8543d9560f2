#pragma once
// The system metrics the controls use, at 96 DPI, and scaled to a DPI by
// truncation as every size designed at 96 DPI is.

#include <cstdint>

namespace vx {

inline constexpr int SM_CXVSCROLL_96 = 17;   // width of a vertical scroll bar
inline constexpr int SM_CYHSCROLL_96 = 17;   // height of a horizontal scroll bar
inline constexpr int SM_CXDOUBLECLK_96 = 4;  // width of the double-click rectangle
inline constexpr int SM_CYDOUBLECLK_96 = 4;  // height of the double-click rectangle
inline constexpr std::uint32_t kDelaiDoubleClicMs = 500;

constexpr int MetriqueADpi(int AValeur96, int ADpi) {
    return AValeur96 * ADpi / 96;
}

}  // namespace vx
