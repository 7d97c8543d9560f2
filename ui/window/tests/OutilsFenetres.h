#pragma once
// Helpers of the window tests: Qt's pending events handled (until a
// predicate holds), and a fixture with the application's Qt loop registered
// as the main loop, for ShowModal and the posted messages.

#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/boucle/BoucleQt.h"

namespace vx::tests {

// The fixture of the window tests: a Qt loop registered as the main loop,
// the idle services emptied after.
class TestFenetres : public TestReglagesRestaures {
protected:
    TestFenetres() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    ~TestFenetres() override {
        TServicesApplication::Arreter();
        Pomper();
    }

    RefPtr<TBoucleQt> Boucle;
};

}  // namespace vx::tests
