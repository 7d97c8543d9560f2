#pragma once
// The kind codes of the maker's applications (the kinds themselves are
// declared in the foundation: the host records of the transport carry
// them). The codes name folders, mutexes and pipes shared with the
// product's other programs: they must never change.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/values/Type_GenreApplicationVelmont.vxd.h"

namespace vx {

// The kind code ("ADMINSERVEURHTTP"...); empty for GAI_Indefini and for a
// value outside the enumeration.
StringView CodeGenreApplication(TypeGenreApplicationVelmont AGenre);

}  // namespace vx
