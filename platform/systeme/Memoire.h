#pragma once
// The memory of the running process.

#include <cstdint>

namespace vx::plateforme {

// The process's private bytes: its own pages in memory (clean and dirty)
// and those in swap. False (and the last error) when the kernel does not
// tell.
bool OctetsPrivesProcessus(std::uint64_t& AOctets);

}  // namespace vx::plateforme
