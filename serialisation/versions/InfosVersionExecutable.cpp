/*
 * Answers the running program's version from its own file, or from the constant built into it when
 * its path cannot be found, and a fixed platform.
 */
#include "serialisation/versions/InfosVersionExecutable.h"

#include <string>

#include "foundation/text/Utf.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/versions/VersionFichier.h"
#include "serialisation/versions/VersionProduit.h"

namespace vx::InfosVersionExecutable {

TypeVersion VersionExecutable() {
    // A function-local static: the first use computes it once, thread-safe.
    static const TypeVersion version = [] {
        std::string executable;
        // If VersionModule raises, the static stays uninitialised and the next call tries again.
        // The constant replaces only a missing path.
        if (plateforme::CheminExecutable(executable))
            return Version::VersionModule(Utf8VersUtf16(executable));
        return TypeVersion(
            std::vector<std::uint32_t>(kVersionProduit.begin(), kVersionProduit.end()));
    }();
    return version;
}

TypePlateforme PlateformeExecutable() {
    return TypePlateforme::linux64;
}

TypePlateforme PlateformeBinaires() {
    return TypePlateforme::linux64;
}

}  // namespace vx::InfosVersionExecutable
