#include "testing/serveur_essai/OptionsServeurEssai.h"

namespace vx::essai {

std::optional<OptionsServeurEssai> LireOptionsServeurEssai(const std::vector<std::string>& AArgs) {
    OptionsServeurEssai options;
    for (std::size_t i = 0; i < AArgs.size(); i += 2) {
        if (i + 1 >= AArgs.size()) return std::nullopt;
        const std::string& valeur = AArgs[i + 1];
        if (AArgs[i] == "--dossier")
            options.Dossier = valeur;
        else if (AArgs[i] == "--tube" && !valeur.empty())
            options.Tube = valeur;
        else if (AArgs[i] == "--fichier-cle" && !valeur.empty())
            options.FichierCle = valeur;
        else
            return std::nullopt;
    }
    return options;
}

}  // namespace vx::essai
