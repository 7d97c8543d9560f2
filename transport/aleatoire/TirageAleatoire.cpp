#include "transport/aleatoire/TirageAleatoire.h"

#include "foundation/core/ExceptionSysteme.h"
#include "platform/environnement/Environnement.h"

namespace vx {

std::uint32_t TirerEntierInferieurA(std::uint32_t ABorne) {
    if (ABorne <= 1) return 0;
    // Draws at or above the largest multiple of the bound are drawn again,
    // so that every value is equally likely.
    const std::uint64_t etendue = std::uint64_t{1} << 32;
    const std::uint64_t limite = etendue - etendue % ABorne;
    for (;;) {
        std::uint32_t tirage = 0;
        if (!plateforme::OctetsAleatoires(&tirage, sizeof tirage))
            throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"getrandom");
        if (tirage < limite) return tirage % ABorne;
    }
}

}  // namespace vx
