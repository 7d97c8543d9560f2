#pragma once
// The memory the process uses.

#include <cstdint>

namespace vx {

class TMemory {
public:
    // The private bytes of the process (its own pages, in memory and in
    // swap). A failure raises the system error with the last error.
    static std::uint64_t ProcessMemory();
};

}  // namespace vx
