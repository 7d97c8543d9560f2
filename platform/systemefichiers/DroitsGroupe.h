#pragma once
// A file shared by the accounts of one group: readable and writable by its
// owner and the group, by nobody else (mode 0660). Failures return false
// and leave the error code in the calling thread's last error.

#include <cstdint>
#include <string>

namespace vx::plateforme {

// Mode 0660 on the file (a link is not followed); with AGroupe naming an
// existing group, the file goes to that group first. An unknown or empty
// group keeps the file's group. The mode is set even when the group cannot
// be given (an account outside it): the file is then its owner's group's.
bool PartagerAvecGroupe(const std::string& AChemin, const std::string& AGroupe);

}  // namespace vx::plateforme
