#pragma once
// A date-time: days since 1899-12-30, the fraction being the time of day.

namespace vx { using TDateTime = double; }
