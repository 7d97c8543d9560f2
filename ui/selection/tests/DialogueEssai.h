#pragma once
// What the selection dialog's tests run in: the application's main loop
// (a modal dialog needs it), the Qt window system and a desktop of two fake
// monitors, 1920x1080 at 96 DPI and 2560x1440 at 144 on its right.
// Apres posts an action for when the dialog is up; DialogueOuvert finds it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "ui/window/Ecrans.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

class DialogueEssai : public TestReglagesRestaures {
protected:
    DialogueEssai() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        auto ecrans = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
        ecrans->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
        ecrans->Ajouter({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144);
        ReglerEchange(&DefinirSourceEcrans, RefPtr<ISourceEcrans>(ecrans));
    }
    ~DialogueEssai() override { Pomper(); }

    // The selection dialog on screen; nil when none.
    static TVXSelec* DialogueOuvert() {
        for (TCustomForm* f : FormesVivantes())
            if (auto* d = dynamic_cast<TVXSelec*>(f); d && d->Visible()) return d;
        return nullptr;
    }
    // AAction once the dialog shows; then, a dialog still open is closed
    // and noted in ResteOuvert, so that none can hang.
    // A later Apres retires the earlier one's check, which would otherwise
    // close the next dialog.
    void Apres(std::function<void(TVXSelec&)> AAction) {
        ResteOuvert = false;
        if (FEnCours) *FEnCours = false;
        FEnCours = std::make_shared<bool>(true);
        QTimer::singleShot(0, [this, AAction, enCours = FEnCours] {
            TVXSelec* d = DialogueOuvert();
            if (!*enCours || !d) return;
            if (AAction) AAction(*d);
            QTimer::singleShot(0, [this, enCours] {
                TVXSelec* encore = DialogueOuvert();
                if (!*enCours) return;
                if (!encore || encore->ModalResult() != mrNone) return;
                ResteOuvert = true;
                encore->Close();
            });
        });
    }
    // Escape as the keyboard gives it, to the control that has the focus.
    static void Echap(TVXSelec& ADialogue) {
        QWidget* cible = QApplication::focusWidget();
        Taper(cible ? cible : ADialogue.Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }

    RefPtr<TBoucleQt> Boucle;
    bool ResteOuvert = false;

private:
    std::shared_ptr<bool> FEnCours;
};

}  // namespace vx::tests
