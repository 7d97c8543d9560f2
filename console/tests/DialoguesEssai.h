#pragma once
// What the tests of the console's small dialogs share: the Qt loop and
// window system, a skin manager registered as the application does, the
// forms' simple messages noted instead of shown, and a screenshot of a
// window saved for review under the tests' output folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "foundation/services/BouclePrincipale.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/tests/FenetresSkinEssai.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

class TestDialogues : public TestFenetresSkin {
protected:
    // Shows AForme modally with AAction run on it once it is up; the form
    // still open a while after is closed and noted in ResteeOuverte.
    TModalResult Modal(TCustomForm& AForme, std::function<void()> AAction) {
        ResteeOuverte = false;
        auto enCours = std::make_shared<bool>(true);
        QTimer::singleShot(0, [this, &AForme, AAction, enCours] {
            if (!*enCours) return;
            AAction();
            QTimer::singleShot(500, [this, &AForme, enCours] {
                if (!*enCours || !AForme.Visible()) return;
                ResteeOuverte = true;
                AForme.Close();
            });
        });
        const TModalResult r = AForme.ShowModal();
        *enCours = false;
        return r;
    }

    // The window as drawn, saved as <ANom>.png for review.
    static QImage Capturer(TCustomForm& AForme, const char* ANom) {
        const QImage image = AForme.Widget()->grab().toImage();
        QDir().mkpath(VX_DOSSIER_SORTIES);
        image.save(QString(VX_DOSSIER_SORTIES) + "/" + ANom + ".png");
        return image;
    }

    bool ResteeOuverte = false;
};

}  // namespace vx::tests
