#pragma once
// The web spaces of the web server and their default URL paths.

#include "foundation/core/Types.h"
#include "foundation/values/Type_HttpEspace.vxd.h"

namespace vx::THttpEspace {

// The default path of the space; empty when it has none.
StringView URLDefautEspace(TypeHttpEspace AGenreEspace);

}  // namespace vx::THttpEspace
