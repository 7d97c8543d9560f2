#include "foundation/securite/DroitsFichiers.h"

#include "foundation/text/Utf.h"
#include "platform/securite/DroitsPosix.h"

namespace vx::DroitsFichiers {

std::uint32_t AccorderControleTotalUtilisateurs(StringView AChemin, bool AForcer) {
    try {
        const std::string chemin = Utf16VersUtf8(AChemin);
        plateforme::DroitsFichier droits;
        if (const auto code = plateforme::LireDroitsFichier(chemin, droits);
            code != plateforme::ERROR_SUCCESS)
            return code;
        const std::uint32_t complet = droits.Dossier ? 7u : 6u;
        const bool dejaAccorde =
            (droits.Mode & 7u) == complet &&
            (!droits.Dossier || droits.AutresHerites == std::optional<std::uint32_t>(complet));
        if (!AForcer && dejaAccorde) return plateforme::ERROR_SUCCESS;
        return plateforme::DefinirDroitsAutres(chemin, complet, true);
    } catch (const std::bad_alloc&) {
        return plateforme::ERROR_NOT_ENOUGH_MEMORY;
    }
}

}  // namespace vx::DroitsFichiers
