#pragma once
// The logo of the wait windows: the PNG resource "LogoVelmontFairePatienter",
// an 80 × 80 picture drawn by the program itself (a ring round an
// hourglass) the first time a wait window needs it, then registered like
// any other resource so that every later window reads it from there.

#include "foundation/core/Types.h"

namespace vx {

inline constexpr const char16_t* kNomLogoPatience = u"LogoVelmontFairePatienter";
inline constexpr int kTailleLogoPatience = 80;

// Registers the logo unless a resource of that name is already there (a
// program may bring its own). UI thread.
void InscrireLogoPatience();

}  // namespace vx
