#pragma once
// The name of the calling thread, as debuggers and the process's task list
// show it. The system keeps 15 bytes: a longer name is cut, never in the
// middle of a UTF-8 character.

#include <string>
#include <string_view>

namespace vx::plateforme {

// False when the system refuses (the thread keeps its name).
bool NommerThreadCourant(std::string_view ANomUtf8);
std::string NomThreadCourant();

}  // namespace vx::plateforme
