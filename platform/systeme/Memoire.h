#pragma once
// The memory of the running process, or of another one by its identifier.

#include <cstdint>

namespace vx::plateforme {

// The process's private bytes: its own pages in memory (clean and dirty)
// and those in swap. False (and the last error) when the kernel does not
// tell.
bool OctetsPrivesProcessus(std::uint64_t& AOctets);

// The same for the process APid, read from outside (a process of the same
// user, or any with the right to read its memory map). False (and the last
// error) when that process does not exist or its map cannot be read.
bool OctetsPrivesProcessus(std::uint32_t APid, std::uint64_t& AOctets);

}  // namespace vx::plateforme
