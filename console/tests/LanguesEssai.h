#pragma once
// What the tests of the console's language-aware screens share: the
// registry redirected to a temporary folder, and a program whose language
// configuration lists the languages a test chooses (no module file is
// needed to list them). The process's language state is put back after
// each test.

#include <string>

#include "application/langues/ChangementDeLangue.h"
#include "application/langues/ModuleDeRessources.h"
#include "application/localisation/LanguesUI.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

class TestDialoguesLangues : public TestDialogues {
protected:
    void SetUp() override {
        for (auto [racine, nom] :
             {std::pair{plateforme::RacineRegistre::MachineLocale, "hklm"},
              std::pair{plateforme::RacineRegistre::UtilisateurCourant, "hkcu"}})
            ReglerVers<std::string>(
                [racine](const std::string& d) { plateforme::DefinirDossierRegistre(racine, d); },
                "", (FDossier / nom).string());
        DefinirLanguesUIProcessus({});
    }
    void TearDown() override {
        LibererChangementDeLangue();
        DefinirContexteChangementDeLangue(std::nullopt);
        DefinirLanguesUIProcessus({});
        AttacherModuleDeRessources(nullptr);
    }

    String Dossier() const { return Utf8VersUtf16((FDossier / "bin").string()) + u"/"; }
    String Executable() const { return Dossier() + u"console"; }
    // The program's languages ("1036,2057") and its default one.
    void ConfigurerLangues(const std::string& ALangues, const std::string& AParDefaut = "1036") {
        FDossier.Ecrire("bin/m.vxl", "");
        FDossier.Ecrire("bin/console.lng", "[Module_A]\nFichier=m.vxl\nLangues=" + ALangues +
                                               "\nLangueParDefaut=" + AParDefaut + "\n");
        LibererChangementDeLangue();
        DefinirContexteChangementDeLangue(
            TContexteChangementDeLangue{Executable(), Dossier(), TypeVersion{2024, 1, 0, 5}});
    }

    TDossierTemporaire FDossier;
};

}  // namespace vx::tests
