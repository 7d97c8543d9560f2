#pragma once
// The product's own version, fixed when the program is built.
//
// Linux executables carry no version resource, so this is the one place the
// program's version is defined; InfosVersionExecutable and the version
// reader answer it for the program's own file. Change it here for a release.

#include <array>
#include <cstdint>

namespace vx {

inline constexpr std::array<std::uint32_t, 4> kVersionProduit{2024, 1, 0, 5};

}  // namespace vx
