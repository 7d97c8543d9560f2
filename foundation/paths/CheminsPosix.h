#pragma once
// How the system's paths are written on this platform (see "Paths" in
// docs/architecture.md): "/" separates names; a path "has a drive" when it
// is absolute (begins with "/"); a backslash is an ordinary character of a
// name; names are compared exactly (case counts). Paths are UTF-16 inside
// the system and UTF-8 at the system boundary.

#include <string>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr Char kSeparateurChemin = u'/';

// True when the path begins with "/": the counterpart of a drive letter or
// a network share, which restarts a combination of paths.
bool CheminEstAbsolu(StringView AChemin);
bool FinitParSeparateur(StringView AChemin);
// The path with a trailing "/" added when it lacks one (an empty path stays empty).
String AvecSeparateurFinal(StringView AChemin);

// At the system boundary.
std::string CheminVersSysteme(StringView AChemin);
String CheminDepuisSysteme(const std::string& AChemin);

// The absolute form of a path: relative to the current folder, with "." and
// ".." resolved by the names alone (links are not looked at) and repeated
// "/" collapsed; a trailing "/" is kept. An empty path stays empty.
String CheminAbsolu(StringView AChemin);

}  // namespace vx
