#pragma once
// The memory a process uses.

#include <cstdint>

namespace vx {

class TMemory {
public:
    // The private bytes of the process (its own pages, in memory and in
    // swap). A failure raises the system error with the last error.
    static std::uint64_t ProcessMemory();
    // The same for the process APid, read from outside: a load test watches
    // a server's memory this way. A process that does not exist (or whose
    // memory map may not be read) raises the system error.
    static std::uint64_t ProcessMemory(std::uint32_t APid);
};

}  // namespace vx
