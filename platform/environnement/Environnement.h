#pragma once
// The process environment and the user's account, as the path routines
// need them: variables, the home folder, the temporary folder and random
// bytes for fresh identifiers.

#include <cstddef>
#include <string>

namespace vx::plateforme {

// False when the variable is not set.
bool LireVariable(const std::string& ANom, std::string& AValeur);

// $HOME when it is an absolute path, otherwise the account's home folder;
// empty when neither is known.
std::string DossierPersonnel();

// $TMPDIR when it is an absolute path, otherwise "/tmp"; no trailing "/".
std::string DossierTemporaire();

// Fills the buffer from the kernel's random source; False on failure.
bool OctetsAleatoires(void* ATampon, std::size_t ATaille);

}  // namespace vx::plateforme
