#pragma once
// Handles of the system: file descriptors and the other kernel objects that
// the platform layers hand out. -1 means no handle.

#include <cstdint>

namespace vx::plateforme {

using THandle = std::intptr_t;
inline constexpr THandle INVALID_HANDLE_VALUE = -1;

// Closes a handle; False (and the last error set) when it was not open.
bool FermerHandle(THandle AHandle);

}  // namespace vx::plateforme
