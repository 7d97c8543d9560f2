#pragma once
// Date-times as the system stores and exchanges them: a double counting days
// since 1899-12-30 00:00, the fraction being the time of day.

namespace vx {

using TDateTime = double;

inline constexpr double MSecsPerDay = 86400000.0;

}  // namespace vx
