#pragma once
// What the selection list tells its container of a row change
// (SurModificationLigne): the kind of change, and the row of a notice
// about no row in particular. Private to the list's own files.

#include <cstdint>

namespace vx {

inline constexpr std::int32_t kModificationCreation = 0;
inline constexpr std::int32_t kModificationEdition = 1;
inline constexpr std::int32_t kModificationSuppression = 2;
inline constexpr std::int32_t kModificationDeplacement = 3;
inline constexpr std::int32_t kSansLigne = INT32_MIN;

}  // namespace vx
