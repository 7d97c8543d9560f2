#pragma once
// The test server's settings file, "serveur.xcfg" in its folder, opened
// only once needed: each settings file has a machine-wide lock file of its
// own, and the many servers the tests start, each in a folder of its own,
// would leave one each for nothing when none of their calls touches the
// settings.

#include <string>

#include "application/parametres/I_PersistanceParametresApplicatif.h"

namespace vx::essai {

inline constexpr char kFichierParametresServeurEssai[] = "serveur.xcfg";

class TFichierParametresServeurEssai {
public:
    explicit TFichierParametresServeurEssai(const std::string& ADossier);

    // The file is there (a former start wrote it).
    bool Existe() const;
    // Opened (and read) at the first call.
    IPersistanceParametresApplicatif& Ouvrir();

private:
    std::string FChemin;
    RefPtr<IPersistanceParametresApplicatif> FPersistance;
};

}  // namespace vx::essai
