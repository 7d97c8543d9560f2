#pragma once
// A general dialog that a call under test opens modally, looked at then
// closed: at each turn of the loop the dialog in front is looked for; once
// it shows, AAction runs on it and its "Fermer" closes it. A dialog that
// never comes within 2000 turns fails the test.
//
//   TVeilleBoiteEssai veille([&](TVXCustomBoiteDeDialogue& B) { titre = B.Caption(); });
//   AfficherLeDialogue();  // returns once the dialog is closed

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "ui/controls/boutons/VXButton.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {

class TVeilleBoiteEssai {
public:
    explicit TVeilleBoiteEssai(std::function<void(TVXCustomBoiteDeDialogue&)> AAction)
        : FAction(std::move(AAction)) {
        FVeille.setInterval(0);
        QObject::connect(&FVeille, &QTimer::timeout, [this] { Regarder(); });
        FVeille.start();
    }
    TVeilleBoiteEssai(const TVeilleBoiteEssai&) = delete;
    TVeilleBoiteEssai& operator=(const TVeilleBoiteEssai&) = delete;

private:
    void Regarder() {
        if (++FTours > 2000) {
            ADD_FAILURE() << "no dialog came";
            FVeille.stop();
            return;
        }
        auto* boite =
            dynamic_cast<TVXCustomBoiteDeDialogue*>(VXControlsUtils::GetFormePremierPlan());
        if (!boite || !boite->Visible() || boite->ModalResult() != mrNone) return;
        FVeille.stop();
        FAction(*boite);
        boite->Bouton(VXBFermer)->Click();
    }

    std::function<void(TVXCustomBoiteDeDialogue&)> FAction;
    QTimer FVeille;
    int FTours = 0;
};

}  // namespace vx::tests
