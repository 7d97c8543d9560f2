#pragma once
// Opening a file or folder to every local user.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx::DroitsFichiers {

// Gives every local user (the others of the permission bits) full use of
// AChemin: read and write on a file; read, write and search on a folder,
// which also passes them on to the entries made in it later (its default
// list). Files are never made executable, and rights over the rights
// themselves stay with the owner. Unless AForcer, nothing is written when
// the path already grants exactly that. Answers 0 or the error code; never
// raises.
std::uint32_t AccorderControleTotalUtilisateurs(StringView AChemin, bool AForcer);

}  // namespace vx::DroitsFichiers
