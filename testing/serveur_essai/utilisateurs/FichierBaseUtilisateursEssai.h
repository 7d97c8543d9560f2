#pragma once
// A file holding a whole users database of the test server's kind, as the
// stream the login's download carries (users/fichier/FluxBaseUtilisateurs.h,
// the tables as they hold it in memory): written by the programs that need
// the server to start with a large or given base, read by the server's
// option --base-utilisateurs.

#include <string>

#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"

namespace vx::essai {

// Raises Exception when the file cannot be written.
void EcrireFichierBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase, const std::string& AChemin);

// Reads the file into ABase; raises Exception when it cannot be opened,
// EExceptionLectureStream when the base does not read.
void LireFichierBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase, const std::string& AChemin);

}  // namespace vx::essai
