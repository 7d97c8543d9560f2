#pragma once
// The frame of the tests of the boxes with check boxes, with a delay and
// of the message-box service: the application's loop and window system,
// a tick count moved by hand, and two ways of acting on a box while it is
// shown modally.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"
#include "ui/forms/dialogues/PileMessagesEnAttente.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

class BoitesEssai : public TestReglagesRestaures {
protected:
    BoitesEssai() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    ~BoitesEssai() override {
        Veille.reset();
        Pomper();
        TSingletonPileMessagesEnAttente::Finaliser();
    }

    // Shows ABoite modally and runs AAction once it is up. A box still
    // open AAttenteMs ms after the action is closed by its frame and
    // reported in ResteeOuverte, so that a box that should have closed
    // cannot hang the test.
    TModalResult Pendant(TVXCustomBoiteDeDialogue& ABoite,
                         std::function<void(TVXCustomBoiteDeDialogue&)> AAction,
                         int AAttenteMs = 0) {
        ResteeOuverte = false;
        // The box is looked at only while ShowModal runs.
        auto enCours = std::make_shared<bool>(true);
        QTimer::singleShot(0, [this, &ABoite, AAction, enCours, AAttenteMs] {
            AAction(ABoite);
            QTimer::singleShot(AAttenteMs, [this, &ABoite, enCours] {
                if (!*enCours || ABoite.ModalResult() != mrNone) return;
                ResteeOuverte = true;
                ABoite.Close();
            });
        });
        const TModalResult resultat = ABoite.ShowModal();
        *enCours = false;
        return resultat;
    }

    // At every turn of the loop, the message box in front (shown through
    // the queue, visible, not answered yet) is given to AReponse, which
    // answers it or waits for a later turn. For boxes that a call under
    // test makes and shows itself.
    void RepondreAuxBoites(std::function<void(TVXCustomBoiteDeDialogue&)> AReponse) {
        auto* veille = new QTimer();
        veille->setInterval(0);
        QObject::connect(veille, &QTimer::timeout, [veille, AReponse, tours = 0]() mutable {
            if (++tours > 2000) {
                ADD_FAILURE() << "no box came to be answered";
                veille->stop();
                return;
            }
            TCustomForm* devant = nullptr;
            if (!GetPileMessagesEnAttente().MessageVisibleAuSommet(devant)) return;
            auto* boite = static_cast<TVXCustomBoiteDeDialogue*>(devant);
            if (boite->ModalResult() == mrNone) AReponse(*boite);
        });
        Veille.reset(veille);
        veille->start();
    }

    // Escape as the keyboard gives it, to the control that has the focus.
    static void Echap(TVXCustomBoiteDeDialogue& ABoite) {
        QWidget* cible = QApplication::focusWidget();
        Taper(cible ? cible : ABoite.Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }

    RefPtr<TBoucleQt> Boucle;
    TTickCountManuel Horloge;
    std::unique_ptr<QTimer> Veille;
    bool ResteeOuverte = false;
};

}  // namespace vx::tests
