#pragma once
// What the tests of the spell-checking editor, its menus and its dialog
// share: a configuration folder of their own (the user's dictionaries
// start empty), French as the user's language, no language chosen yet,
// spell checking allowed, the system's Hunspell dictionaries, and the
// window system with its main loop. Everything is put back after the test.

#include <filesystem>
#include <fstream>
#include <string>

#include "application/localisation/LanguesUI.h"
#include "foundation/services/BouclePrincipale.h"
#include "platform/orthographe/CorrecteurOrthographe.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

// AMs pass on AHorloge; the editor's check timer, when it runs, expires.
inline void AttendreVerification(TVXSpellRichEdit& AEditeur, TTickCountManuel& AHorloge, int AMs) {
    AHorloge.Avancer(AMs);
    if (PeriodeMinuterie(AEditeur.Handle(), kMinuterieVerification) > 0)
        AEditeur.Perform(WM_TIMER, kMinuterieVerification, 0);
}

class TestOrthographe : public TestReglagesRestaures {
protected:
    TestOrthographe() : FConfig("XDG_CONFIG_HOME", FDossier.Chemin().string()) {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        DefinirLanguesUIProcessus({});
        DefinirLanguesUIThread({0x040C});
        LangueCorrecteur.clear();
        CorrecteurAutorise = true;
        plateforme::FabriqueCorrecteurs::DefinirDossiersDictionnaires({"/usr/share/hunspell"});
    }
    ~TestOrthographe() override {
        plateforme::FabriqueCorrecteurs::DefinirDossiersDictionnaires({"/usr/share/hunspell"});
        CorrecteurAutorise = false;
        LangueCorrecteur.clear();
        DefinirLanguesUIThread({});
    }

    // The user dictionary of a language (a folder per language tag).
    std::filesystem::path FichierDictionnaire(const std::string& ALangue) const {
        return FDossier.Chemin() / "Velmont" / "Spelling" / ALangue / "default.dic";
    }
    void EcrireDictionnaire(const std::string& ALangue, const std::string& AOctets) {
        std::filesystem::create_directories(FichierDictionnaire(ALangue).parent_path());
        std::ofstream(FichierDictionnaire(ALangue), std::ios::binary) << AOctets;
    }

    RefPtr<TBoucleQt> Boucle;

private:
    TDossierTemporaire FDossier;
    TVariableEnvironnement FConfig;
};

}  // namespace vx::tests
