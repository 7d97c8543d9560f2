#pragma once
// The running program's version and platforms, computed once per process.

#include "serialisation/versions/Version.h"

namespace vx {

// linux64 is this build's platform: the update client picks with it the
// suffix of the packages to fetch, and Linux packages are not those of the
// other platforms.
enum class TypePlateforme { win32, win64, osx64, linux64 };

namespace InfosVersionExecutable {

TypeVersion VersionExecutable();
TypePlateforme PlateformeExecutable();
TypePlateforme PlateformeBinaires();

}  // namespace InfosVersionExecutable

}  // namespace vx
