// The one-line input box: the prompt and the initial value shown, the text
// typed given back on OK or Return, the value left alone on Cancel or
// Escape.

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/dialogues/VXBoiteSaisie.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

class BoiteSaisie : public tests::TestReglagesRestaures {
protected:
    BoiteSaisie() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    ~BoiteSaisie() override { tests::Pomper(); }

    // InputQuery with AAction run on the box once it is up; a box still
    // open a while after is closed by its frame and noted in ResteeOuverte.
    bool Demander(String& AValeur, std::function<void(TVXBoiteSaisie&)> AAction) {
        ResteeOuverte = false;
        // The box is looked at only while InputQuery runs: the late check
        // must not touch a box already freed.
        auto enCours = std::make_shared<bool>(true);
        ReglerEchange(&DefinirObservateurBoiteSaisie,
                      ObservateurBoiteSaisie([this, AAction, enCours](TVXBoiteSaisie& ABoite) {
                          Titre = Utf16VersUtf8(ABoite.Caption());
                          Invite = Utf16VersUtf8(ABoite.Invite()->Caption());
                          Initiale = Utf16VersUtf8(ABoite.Valeur());
                          QTimer::singleShot(0, [this, &ABoite, AAction, enCours] {
                              AAction(ABoite);
                              QTimer::singleShot(500, [this, &ABoite, enCours] {
                                  if (!*enCours || !ABoite.Visible()) return;
                                  ResteeOuverte = true;
                                  ABoite.Close();
                              });
                          });
                      }));
        const bool r = InputQuery(nullptr, u"Ajouter un mot", u"Mot", AValeur);
        *enCours = false;
        return r;
    }

    RefPtr<TBoucleQt> Boucle;
    bool ResteeOuverte = false;
    std::string Titre, Invite, Initiale;
};

TEST_F(BoiteSaisie, LeTexteTapeEstRenduSurOKOuEntreeEtRienSurAnnulation) {
    using Action = std::function<void(TVXBoiteSaisie&)>;
    auto taper = [](const char* ATexte) {
        return [ATexte](TVXBoiteSaisie& B) {
            B.Saisie()->SetText({});
            tests::TaperTexte(B.Saisie()->Widget(), QString::fromUtf8(ATexte));
        };
    };
    struct Cas {
        const char* Nom;
        Action Agir;
        bool Valide;
        const char* Valeur;
    };
    const Cas cas[] = {
        {"OK",
         [&](TVXBoiteSaisie& B) {
             taper(" élève ")(B);
             B.Bouton(VXBOK)->Click();
         },
         true, " élève "},
        {"Entrée",
         [&](TVXBoiteSaisie& B) {
             taper("mot")(B);
             tests::Taper(B.Saisie()->Widget(), Qt::Key_Return, QStringLiteral("\r"));
         },
         true, "mot"},
        {"Annuler",
         [&](TVXBoiteSaisie& B) {
             taper("x")(B);
             B.Bouton(VXBCancel)->Click();
         },
         false, "ancien"},
        {"Échap",
         [&](TVXBoiteSaisie& B) {
             taper("x")(B);
             tests::Taper(B.Saisie()->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
         },
         false, "ancien"},
    };
    for (const Cas& c : cas) {
        String valeur = u"ancien";
        EXPECT_EQ(Demander(valeur, c.Agir), c.Valide) << c.Nom;
        EXPECT_FALSE(ResteeOuverte) << c.Nom;
        EXPECT_EQ(Utf16VersUtf8(valeur), c.Valeur) << c.Nom;
        EXPECT_EQ(Titre, "Ajouter un mot") << c.Nom;
        EXPECT_EQ(Invite, "Mot") << c.Nom;
        EXPECT_EQ(Initiale, "ancien") << c.Nom;
    }
}

}  // namespace
}  // namespace vx
