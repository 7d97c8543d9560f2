#pragma once
// The fixture of the controls that open windows of their own (drop-down
// lists): the test screen, the application's Qt loop as the main loop and
// Qt's window system, and a borderless form at (100, 50), 400 × 300, left
// hidden for the test to fill. The form goes before the screen and the
// settings are put back.

#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

class FicheEnBoucle : public TestReglagesRestaures {
protected:
    FicheEnBoucle() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(100, 50, 400, 300);
    }
    ~FicheEnBoucle() override {
        Forme.reset();
        Pomper();
    }

    TEcranEssai Ecran;
    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<TForm> Forme;
};

}  // namespace vx::tests
