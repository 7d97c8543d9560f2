#pragma once
// The test server's command line:
//   vx_serveur_essai --dossier <folder> --tube <name> --fichier-cle <file>
// The pipe's socket is made in the folder (the user's own pipes folder when
// no folder is given) under a name derived from the pipe name. The key
// file holds the channels' key material: the clients that share it may
// call the test service (without it, a client gets only what lets it
// authenticate).

#include <optional>
#include <string>
#include <vector>

namespace vx::essai {

struct OptionsServeurEssai {
    std::string Dossier;
    std::string Tube = "vx-serveur-essai";
    std::string FichierCle;
};

// Nothing when an option is unknown or lacks its value.
std::optional<OptionsServeurEssai> LireOptionsServeurEssai(const std::vector<std::string>& AArgs);

}  // namespace vx::essai
