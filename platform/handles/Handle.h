#pragma once
// Handles of the system: file descriptors and the other kernel objects that
// the platform layers hand out. -1 means no handle.

#include <cstdint>

namespace vx::plateforme {

using THandle = std::intptr_t;
inline constexpr THandle INVALID_HANDLE_VALUE = -1;

// Closes a handle; False (and the last error set) when it was not open.
bool FermerHandle(THandle AHandle);

// What FermerHandle does with a handle still open, just before closing it.
// The layer that hands out handles carrying state of its own (child
// processes, whose ended child goes with the handle) sets it before it
// hands out the first such handle; this layer knows nothing of it.
// Answers the action set before.
using TAvantFermeture = void (*)(THandle AHandle);
TAvantFermeture DefinirAvantFermeture(TAvantFermeture AAction);

}  // namespace vx::plateforme
