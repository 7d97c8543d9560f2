#pragma once
// What the tests of the e-mail screens share: the Qt loop and window
// system, a skin manager registered as the application does, the simple
// messages noted instead of shown, a modal form driven step by step (each
// step in its own turn of the modal loop, so that a close refused by the
// form is seen refused), and screenshots saved for review.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "database/netbase/EtatClavier.h"
#include "foundation/services/BouclePrincipale.h"
#include "mail/stockage/I_StrategiesParametresSMTP.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "ui/forms/interfaces/IVXForm.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/tests/FenetresSkinEssai.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

// Shift and Ctrl as the test says (install it with EtatClavier::Installer).
class TClavierEssai : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    bool ShiftEnfonce() override { return Shift; }
    bool ControleEnfonce() override { return Controle; }
    void Enfoncer(bool AShiftEtControle) { Shift = Controle = AShiftEtControle; }
    bool Shift = false, Controle = false;
};

// A settings store's two strategies in memory, counting their writes.
class TConfigEnMemoire : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TypeConfigSmtp Lire() override { return Config; }
    void Ecrire(const TypeConfigSmtp& AConfig) override {
        Config = AConfig;
        ++Ecritures;
    }
    TypeConfigSmtp Config = kConfigSmtpParDefaut;
    int Ecritures = 0;
};

class TComptesEnMemoire : public Implements<TObjetInterfacable, IStrategieComptesExpediteur> {
public:
    TypeComptesExpediteur Lire() override { return Comptes; }
    void Ecrire(const TypeComptesExpediteur& AComptes) override {
        Comptes = AComptes;
        ++Ecritures;
    }
    TypeComptesExpediteur Comptes = kComptesExpediteurParDefaut;
    int Ecritures = 0;
};

class TestEcransCourriel : public TestFenetresSkin {
protected:
    using TEtape = std::function<void()>;

    // Runs AEtapes, each in a turn of the modal loop of the form ATrouver
    // finds once it shows, and answers what the modal call answered. A form
    // still open a while after the last step is closed by force and noted
    // in ResteeOuverte.
    template <class F>
    auto PasAPas(F&& AAppelModal, std::function<TCustomForm*()> ATrouver,
                 std::vector<TEtape> AEtapes) {
        ResteeOuverte = false;
        auto enCours = std::make_shared<bool>(true);
        auto etapes = std::make_shared<std::vector<TEtape>>(std::move(AEtapes));
        auto suivante = std::make_shared<std::function<void(std::size_t)>>();
        *suivante = [this, enCours, etapes, suivante, ATrouver](std::size_t AIndice) {
            QTimer::singleShot(20, [this, enCours, etapes, suivante, ATrouver, AIndice] {
                if (!*enCours) return;
                if (AIndice < etapes->size()) {
                    (*etapes)[AIndice]();
                    (*suivante)(AIndice + 1);
                    return;
                }
                QTimer::singleShot(500, [this, enCours, ATrouver] {
                    TCustomForm* forme = ATrouver();
                    if (!*enCours || !forme || !forme->Visible()) return;
                    ResteeOuverte = true;
                    if (auto* vx = dynamic_cast<IVXForm*>(forme)) vx->SetFermetureForcee(true);
                    forme->SetModalResult(mrAbort);
                });
            });
        };
        (*suivante)(0);
        auto r = AAppelModal();
        *enCours = false;
        *suivante = nullptr;
        return r;
    }

    // The visible top-level form of class T, if any.
    template <class T>
    static T* FormeVisible() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* f = dynamic_cast<T*>(TWinControl::ControleDeWidget(w))) return f;
        }
        return nullptr;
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
