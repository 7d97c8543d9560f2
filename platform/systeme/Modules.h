#pragma once
// Which loaded module (the program or a shared library) holds an address.

#include <cstdint>
#include <string>

namespace vx::plateforme {

// The module's file (absolute when it can be resolved) and the address at
// which it is loaded; false when the address lies in no module.
bool ModuleDeAdresse(const void* AAdresse, std::string& AFichier, std::uintptr_t& ABase);

}  // namespace vx::plateforme
