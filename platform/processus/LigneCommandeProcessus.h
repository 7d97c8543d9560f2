#pragma once
// The words the running program was started with, as the kernel keeps them
// (argv, the program's name first).

#include <string>
#include <vector>

namespace vx::plateforme {

// Read once from /proc/self/cmdline; empty when it cannot be read.
const std::vector<std::string>& ArgumentsProcessus();

}  // namespace vx::plateforme
