#pragma once
// The fixture of the in-place entries' tests: a shown form holding a
// panel drawn like an edit (the host of the entries) and a button beside
// it, a main loop, the window system, and a message-box handler that notes
// each box and closes it at once.
//
// An opening call only returns once its entry has ended, so what the user
// does during the entry is queued before the call, as steps: each step
// runs inside the entry's loop, once the one before it ran and the loop
// turned again. A guard runs after the last step: an entry still open a
// few turns later is a failure, and is cancelled so that the test ends.
//
//   Puis([&] { TaperTexte("abc"); });
//   Puis([&] { Touche(Qt::Key_Return); });
//   EXPECT_TRUE(Saisies::SaisirTexteSurZone(Hote, Zone(), ...));
//
// The keys go to the field of the entry in progress, as Qt delivers them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/EvenementsQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/Fenetres.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Son.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

// A box as the handler received it.
struct TBoiteNotee {
    std::string Titre;
    std::string Texte;
    TypeMessageSimple Type = tmsInformation;
    TypeBoutonsMessageSimple Boutons;
};

// Notes every box and answers as if the user closed it with OK.
class TBoitesNotees : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple ABoutons, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Noter(AMessage, ATitre, AType, ABoutons);
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, bool,
                                 std::uint8_t, std::uint8_t) override {
        Noter(AMessage, ATitre, AType, ABoutons);
        return kResultatOk;
    }
    int GetIdentifiant() override { return 1; }

    std::vector<TBoiteNotee> Boites;
    // Run while a box is "shown" (what the program looks like then).
    std::function<void()> PendantBoite;

private:
    void Noter(const String& AMessage, const String& ATitre, TypeMessageSimple AType,
               TypeBoutonsMessageSimple ABoutons) {
        Boites.push_back({Utf16VersUtf8(ATitre), Utf16VersUtf8(AMessage), AType, ABoutons});
        if (PendantBoite) PendantBoite();
    }
};

class SaisieEnPlaceEssai : public TestReglagesRestaures {
protected:
    // Turns the guard waits, after the last step, for the entry to end.
    static constexpr int kToursDeGarde = 5;

    SaisieEnPlaceEssai() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        ReglerEchange(&DefinirCrochetSon, TCrochetSon([this](std::uint32_t) { ++Bips; }));
        Boites = Creer<TBoitesNotees>();
        FPile = Creer<TPileGestionMessageSimple>(Boites.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));

        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 120);
        Hote = new TVXPanelEdit(Forme.get());
        Hote->SetBounds(10, 10, 200, 20);
        Hote->SetParent(Forme.get());
        Autre = new TButton(Forme.get());
        Autre->SetBounds(250, 10, 75, 25);
        Autre->SetParent(Forme.get());
        Forme->Show();
        QApplication::setActiveWindow(Forme->Widget());
        Pomper();
    }
    ~SaisieEnPlaceEssai() override {
        FEtapes.clear();
        FContexte.reset();  // pending steps and guards go with it
        TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
        Forme.reset();
        Pomper();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }

public:
    // The verbs are public, so that a table of cases can hold lambdas that
    // take the fixture.

    // AEtape runs inside the loop of the entry about to open (or already
    // open), after the steps queued before it.
    void Puis(std::function<void()> AEtape) {
        FEtapes.push_back(std::move(AEtape));
        if (!FEtapePrevue) Prevoir([this] { EtapeSuivante(); });
    }

    // The field of the entry in progress (nullptr when none).
    QWidget* WidgetChamp() const {
        const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
        IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
        return fenetre ? fenetre->WidgetFenetre() : nullptr;
    }
    TEdit* Champ() const {
        return dynamic_cast<TEdit*>(TWinControl::ControleDeWidget(WidgetChamp()));
    }

    // A key pressed and released in the field (ATexte: the character it
    // carries).
    void Touche(Qt::Key ATouche, const QString& ATexte = {}, Qt::KeyboardModifiers AMod = {}) {
        QWidget* w = WidgetChamp();
        ASSERT_NE(w, nullptr) << "no entry in progress";
        Taper(w, ATouche, ATexte, AMod);
    }
    void TaperTexte(const QString& ATexte) {
        QWidget* w = WidgetChamp();
        ASSERT_NE(w, nullptr) << "no entry in progress";
        tests::TaperTexte(w, ATexte);
    }
    // A press and release of the left button on the button beside the host
    // (the click watch sees it first).
    void AppuyerAilleurs() {
        FInstant += 2000;  // never a double click
        QWidget* w = Autre->Widget();
        Souris(w, QEvent::MouseButtonPress, {3, 3}, FInstant);
        Souris(w, QEvent::MouseButtonRelease, {3, 3}, FInstant + 1);
    }
    // The focus goes to the button: the field loses it, as when the user
    // turns to another window.
    void DonnerFocusAilleurs() { Autre->SetFocus(); }
    // A window of its own, shown, that every box activates while it shows
    // (as a real box takes the activation); kept while the result lives.
    std::unique_ptr<TForm> ActiverUneAutreFenetrePendantLesBoites() {
        auto autre = std::make_unique<TForm>(nullptr);
        autre->BorderStyle = bsNone;
        autre->SetBounds(0, 200, 100, 40);
        autre->Show();
        // No pumping here: the entry's next steps would run inside the box.
        Boites->PendantBoite = [fenetre = autre.get()] {
            QApplication::setActiveWindow(fenetre->Widget());
        };
        return autre;
    }

    // A refused value then a good one, as steps: ARefusee typed and
    // validated with Enter (its box comes), then AAdmise typed, the entry's
    // state first noted in EtatApresRefus, and the entry ended by AFin.
    void RefuserPuisTaper(const QString& ARefusee, const QString& AAdmise,
                          std::function<void()> AFin) {
        Puis([this, ARefusee] { TaperTexte(ARefusee); });
        Puis([this] { Touche(Qt::Key_Return); });
        Puis([this, AAdmise] {
            EtatApresRefus = TSingletonGestionSaisies::EtatSaisie();
            TaperTexte(AAdmise);
        });
        Puis(std::move(AFin));
    }
    // The texts of the boxes shown, in order.
    std::vector<std::string> TextesBoites() const {
        std::vector<std::string> textes;
        for (const auto& b : Boites->Boites) textes.push_back(b.Texte);
        return textes;
    }
    // An entry on the host of a second form, which is released once AFrappe
    // is typed: AOuvrir opens the entry on the host it is given and must
    // report no value; the form is gone after and the entry cancelled.
    void LibererSaFichePendantLaSaisie(const QString& AFrappe,
                                       const std::function<bool(TVXPanelEdit*)>& AOuvrir) {
        auto* fiche = new TForm(nullptr);
        fiche->BorderStyle = bsNone;
        fiche->SetBounds(0, 150, 300, 60);
        auto* panneau = new TVXPanelEdit(fiche);
        panneau->SetBounds(10, 10, 200, 20);
        panneau->SetParent(fiche);
        fiche->Show();
        QApplication::setActiveWindow(fiche->Widget());
        bool liberee = false;
        TSuiviDestruction suivi(fiche, [&] { liberee = true; });
        Puis([this, AFrappe] { TaperTexte(AFrappe); });
        Puis([fiche] { fiche->Release(); });
        Puis([&] {
            // The field went with its form: presses reach the controls again.
            EXPECT_TRUE(liberee);
            EXPECT_EQ(TSingletonGestionSaisies::ControleEnSaisie(), nullptr);
            AppuyerAilleurs();
        });
        EXPECT_FALSE(AOuvrir(panneau));
        if (!liberee) Pomper();  // the release is posted
        EXPECT_TRUE(liberee);
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
    }

    TEtatSaisie EtatApresRefus = esAnnulation;

protected:
    RefPtr<TBoucleQt> Boucle;
    RefPtr<TBoitesNotees> Boites;
    std::unique_ptr<TForm> Forme;
    TVXPanelEdit* Hote = nullptr;
    TButton* Autre = nullptr;
    int Bips = 0;

private:
    void Prevoir(std::function<void()> AAction) {
        FEtapePrevue = true;
        QTimer::singleShot(0, FContexte.get(), std::move(AAction));
    }
    void EtapeSuivante() {
        FEtapePrevue = false;
        if (FEtapes.empty()) return;
        auto etape = std::move(FEtapes.front());
        FEtapes.pop_front();
        etape();
        if (!FEtapes.empty())
            Prevoir([this] { EtapeSuivante(); });
        else
            Garder(kToursDeGarde);
    }
    void Garder(int ATours) {
        Prevoir([this, ATours] {
            FEtapePrevue = false;
            if (!FEtapes.empty()) return EtapeSuivante();
            if (!TSingletonGestionSaisies::EstEnSaisie() ||
                TSingletonGestionSaisies::EtatSaisie() != esInit)
                return;
            if (ATours > 0) return Garder(ATours - 1);
            ADD_FAILURE() << "the entry is still open after its last step";
            TSingletonGestionSaisies::SortirSiEnSaisie(true);
        });
    }

    std::unique_ptr<QObject> FContexte = std::make_unique<QObject>();
    std::deque<std::function<void()>> FEtapes;
    bool FEtapePrevue = false;
    RefPtr<TPileGestionMessageSimple> FPile;
    std::uint64_t FInstant = 0;
};

}  // namespace vx::tests
