#pragma once
// The set-up the sessions' tests share: a configuration folder of its own,
// the machine store and the file's mutex in a temporary folder, and a
// sessions object owning its configuration thread.

#include <filesystem>

#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

class TEnvironnementSessionsHttp {
public:
    TEnvironnementSessionsHttp() {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier.Chemin() / "machine").string());
        std::filesystem::create_directories(FDossier.Chemin() / "Commun");
    }
    ~TEnvironnementSessionsHttp() {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
    }
    String DossierCommun() const {
        return Utf8VersUtf16((FDossier.Chemin() / "Commun").string() + "/");
    }

private:
    TDossierTemporaire FDossier;
    TVariableEnvironnement FVerrous{"VELMONT_VERROUS_MACHINE",
                                    (FDossier.Chemin() / "verrous").string()};
};

}  // namespace vx::tests
