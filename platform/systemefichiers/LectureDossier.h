#pragma once
// The entries of an open folder stream, shared by the listings by path and by
// handle: every name but "." and "..", with its kind read without following
// links, sorted by name. False (errno set) when reading fails.

#include <dirent.h>

#include <vector>

#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::plateforme {

bool LireEntreesDossier(DIR* ADossier, std::vector<EntreeDossier>& AEntrees);

}  // namespace vx::plateforme
