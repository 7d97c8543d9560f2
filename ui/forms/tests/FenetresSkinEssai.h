#pragma once
// The base of the tests that show skinned windows: the Qt loop registered
// as the main loop, the Qt window system, a skin manager registered as the
// application does, and the forms' simple messages noted instead of shown.

#include <gtest/gtest.h>

#include "foundation/services/BouclePrincipale.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

class TestFenetresSkin : public TestReglagesRestaures {
protected:
    TestFenetresSkin() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        FGestionSkin = RefPtr<IGestionSkin>(Creer<TGestionSkin>(nullptr));
        TSingletonDictionnaireExtensions::AjouterExtensions({IGestionSkin::IID},
                                                            FGestionSkin.get());
    }
    ~TestFenetresSkin() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
        Pomper();
    }

    RefPtr<TBoucleQt> Boucle;
    TMessagesNotesInscrits Messages;

private:
    RefPtr<IGestionSkin> FGestionSkin;
};

}  // namespace vx::tests
