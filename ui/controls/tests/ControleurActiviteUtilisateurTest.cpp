/*
 * Tests the inactivity countdown and the lock it triggers, without any real waiting. Time is a
 * number of milliseconds in the environment: a test moves it forward, then calls VerifierEcheance
 * as the timer would. Input is made of Qt events sent to a small window, which must be the active
 * one for them to count. The later tests put a recording queue and a fake wait service in the
 * extension dictionary, then follow the lock from the moment it is queued to its execution.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "application/tests/SystemeFenetresEssai.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/services/I_Attente.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/tests/VerrouillageEssai.h"
#include "ui/controls/verrouillage/TraitementVerrouillageDiffere.h"

namespace vx {
namespace {

using tests::TEnvironnementVerrou;
using tests::TVerrouillageEssai;

// Counts the deadlines reached in place of the base class's reaction, so nothing gets locked in
// the tests of the countdown itself.
class TControleurEssai : public TControleurActiviteUtilisateur {
public:
    using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;
    int Inactivites = 0;

protected:
    void SurInactivite() override { ++Inactivites; }
};

class ControleurActivite : public ::testing::Test {
public:
    ControleurActivite() {
        Fenetre = std::make_unique<QWidget>();
        Fenetre->resize(200, 100);
        Fenetre->show();
        // Input is ignored while no window of the application is active, so without this the
        // gestures below would not restart the countdown.
        QApplication::setActiveWindow(Fenetre.get());
    }
    // Runs before the members are destroyed, so the window is no longer the active one when it
    // goes.
    ~ControleurActivite() override { QApplication::setActiveWindow(nullptr); }

    // 180 seconds, nothing to load from or save to, and the environment's clock. Only one such
    // controller can exist at a time in the process.
    RefPtr<TControleurEssai> Creer180() {
        return Creer<TControleurEssai>(nullptr, 180, Env.Horloge());
    }
    // The timer fired after ASecondes more.
    void Attendre(TControleurEssai& AControleur, int ASecondes) {
        // The clock moves first and the check comes after, so a deadline falling exactly on the
        // new time is seen.
        Env.Temps += ASecondes * 1000LL;
        AControleur.VerifierEcheance();
    }
    void Touche() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_qs);
        // sendEvent delivers before it returns, so the input is dated with the current value of
        // the clock.
        QApplication::sendEvent(Fenetre.get(), &e);
    }
    void Bouger(int X, int Y) {
        const QPointF p(X, Y);
        QMouseEvent e(QEvent::MouseMove, p, Fenetre->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Fenetre.get(), &e);
    }
    void Cliquer() {
        const QPointF p(10, 10);
        QMouseEvent e(QEvent::MouseButtonPress, p, Fenetre->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Fenetre.get(), &e);
    }
    void Molette() {
        const QPointF p(10, 10);
        // One notch upwards: 120 in the angle delta, with no pixel delta.
        QWheelEvent e(p, Fenetre->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Fenetre.get(), &e);
    }

    TEnvironnementVerrou Env;
    std::unique_ptr<QWidget> Fenetre;
};

TEST_F(ControleurActivite, SansSaisieLeDelaiPasseEtLeControleSArrete) {
    auto c = Creer180();
    c->DemarrerControle(nullptr);
    EXPECT_TRUE(c->ControleEnCours());
    Attendre(*c, 179);
    EXPECT_EQ(c->Inactivites, 0);
    // The limit is inclusive: nothing at 179 seconds, and the deadline is reached at exactly 180.
    Attendre(*c, 1);
    EXPECT_EQ(c->Inactivites, 1);
    EXPECT_FALSE(c->ControleEnCours());
    // Stopped, nothing fires again and input is not watched.
    Touche();
    Attendre(*c, 400);
    EXPECT_EQ(c->Inactivites, 1);
    EXPECT_FALSE(c->ControleEnCours());
}

TEST_F(ControleurActivite, UneToucheA179SecondesRepartDeZero) {
    auto c = Creer180();
    c->DemarrerControle(nullptr);
    Attendre(*c, 179);
    Touche();
    // The key at 179 moves the deadline to 179 + 180 = 359: nothing at 358, then it fires one
    // second later.
    Attendre(*c, 179);
    EXPECT_EQ(c->Inactivites, 0);
    Attendre(*c, 1);
    EXPECT_EQ(c->Inactivites, 1);
}

TEST_F(ControleurActivite, CeQuiCompteCommeActivite) {
    struct Cas {
        const char* Nom;
        std::function<void(ControleurActivite&)> Geste;
        bool Activite;
    };
    const std::vector<Cas> cas = {
        {"clic", [](ControleurActivite& T) { T.Cliquer(); }, true},
        {"molette", [](ControleurActivite& T) { T.Molette(); }, true},
        {"mouvement", [](ControleurActivite& T) { T.Bouger(50, 60); }, true},
        {"même position", [](ControleurActivite& T) { T.Bouger(20, 20); }, false},
        {"autre application devant",
         [](ControleurActivite& T) {
             // The move goes to a new position, so the missing active window is the only reason
             // left for ignoring it.
             QApplication::setActiveWindow(nullptr);
             T.Bouger(70, 80);
         },
         false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // Put back at each turn, because the last gesture leaves the application without an active
        // window.
        QApplication::setActiveWindow(Fenetre.get());
        auto c = Creer180();
        c->DemarrerControle(nullptr);
        // Gives the "même position" case something to repeat. Sent at time zero, it leaves the
        // full 180 seconds to run.
        Bouger(20, 20);  // the last position seen
        Attendre(*c, 100);
        k.Geste(*this);
        // 100 + 80 = 180: the deadline is reached if the gesture was ignored, whereas only 80
        // seconds have passed if it restarted the countdown.
        Attendre(*c, 80);
        EXPECT_EQ(c->Inactivites, k.Activite ? 0 : 1);
        // Let go before the next turn creates its own, as a second living controller would throw.
        c = nullptr;
    }
}

TEST_F(ControleurActivite, DemarrerNeRelanceQuUnDelaiChangeEtZeroArrete) {
    auto c = Creer180();
    c->DemarrerControle(nullptr);
    Attendre(*c, 100);
    // Starting again with the same delay keeps the countdown going: 100 + 80 reaches 180. Had it
    // begun again, only 80 seconds would have passed.
    c->DemarrerControle(nullptr);
    Attendre(*c, 80);
    EXPECT_EQ(c->Inactivites, 1);

    // A new delay is saved without touching the countdown; the next start
    // begins again with it.
    c->DemarrerControle(nullptr);
    Attendre(*c, 100);
    c->SetDelai(300);
    // 150 seconds in all, still under the old delay, so the countdown is running when the next
    // start picks up the new one.
    Attendre(*c, 50);
    c->DemarrerControle(nullptr);
    // Counted from the last start and not from the first: 299 is not enough, 300 is.
    Attendre(*c, 299);
    EXPECT_EQ(c->Inactivites, 1);
    Attendre(*c, 1);
    EXPECT_EQ(c->Inactivites, 2);

    c->DemarrerControle(nullptr);
    c->SetDelai(0);
    // With a delay of zero a start stops the running countdown instead of beginning one.
    c->DemarrerControle(nullptr);
    EXPECT_FALSE(c->ControleEnCours());
}

TEST_F(ControleurActivite, UnSeulControleurParProcessus) {
    auto c = Creer180();
    EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), c.get());
    // The constructor throws while another controller lives; releasing that one clears Courant and
    // makes room again.
    EXPECT_THROW(Creer180(), Exception);
    c = nullptr;
    EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), nullptr);
    EXPECT_NO_THROW(Creer180());
}

TEST_F(ControleurActivite, LeDelaiEstSauveEtRelu) {
    {
        // Built with 0 and with nothing saved yet by this test, the controller reports 180. The
        // block ends its life before the second one is made, as two cannot coexist.
        RefPtr<TControleurEssai> c = Creer<TControleurEssai>(Env.Ouvrir().get(), 0, Env.Horloge());
        EXPECT_EQ(c->GetDelai(), 180);
        c->SetDelai(600);
    }
    // The closing tag of the outer element is left out of the search, so further fields after the
    // delay would not break the test.
    EXPECT_NE(Env.ContenuCompact().find(
                  "<ControleurActiviteUtilisateur VERSION=\"1\"><Delai>600</Delai>"),
              std::string::npos)
        << Env.ContenuCompact();
    RefPtr<TControleurEssai> relu = Creer<TControleurEssai>(Env.Ouvrir().get(), 300, Env.Horloge());
    // The saved 600 wins over the 300 given to the constructor.
    EXPECT_EQ(relu->GetDelai(), 600);
}

TEST_F(ControleurActivite, UnDelaiIlisibleEstIgnore) {
    {
        // The block closes the stream, so the text is on disk before the environment opens the
        // file.
        std::ofstream f(Env.Chemin());
        f << "<?xml version=\"1.0\"?><ROOT VERSION=\"1\"><ControleurActiviteUtilisateur "
             "VERSION=\"1\"><Delai>dix</Delai></ControleurActiviteUtilisateur></ROOT>";
    }
    RefPtr<TControleurEssai> c = Creer<TControleurEssai>(Env.Ouvrir().get(), 300, Env.Horloge());
    // "dix" is not a number, so the constructor's 300 stays and nothing is thrown.
    EXPECT_EQ(c->GetDelai(), 300);
}

// Records what is queued.
class TGestionNotee : public Implements<TObjetInterfacable, IGestionTraitementDiffere> {
public:
    void InscrireMenu(IMenu*) override {}
    void InscrireItemMenu(IElementMenu*) override {}
    bool AjouterNotifyEvent(TNotifyEventObjet, TObject*, bool) override { return false; }
    bool AjouterNotifyEvent(TNotifyEventObjet, std::unique_ptr<TObject>, bool) override {
        return false;
    }
    bool ExecuterItemMenu(const String&, IInterface*, bool, bool) override { return false; }
    // Keeps a counted reference, so the work outlives the call that queued it, and notes the loop
    // flag at the same index. Nothing is run: the tests call Executer themselves.
    bool AjouterTraitement(ITraitementDiffere* ATraitement, bool ABouclePrincipale) override {
        Traitements.emplace_back(ATraitement);
        BouclePrincipale.push_back(ABouclePrincipale);
        return true;
    }
    bool AjouterCallback(std::function<void()>, bool) override { return false; }
    bool ExisteTraitementEnAttente() override { return !Traitements.empty(); }
    bool ContientTraitement(const String&) override { return false; }
    void ViderTraitements() override { Traitements.clear(); }

    std::vector<RefPtr<ITraitementDiffere>> Traitements;
    std::vector<bool> BouclePrincipale;
};

// EnCours is the only part that matters: a test sets it by hand to pretend that a wait is in
// progress.
class TAttenteNotee : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente*, std::uint64_t) override {}
    bool AttenteEnCours() override { return EnCours; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    bool EnCours = false;
};

class VerrouillageDiffere : public ControleurActivite {
protected:
    VerrouillageDiffere() {
        Gestion = Creer<TGestionNotee>();
        Attente = Creer<TAttenteNotee>();
        // Registered under the interface identifiers, so code that asks the dictionary for these
        // services gets the fakes.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionTraitementDiffere::IID},
            static_cast<IGestionTraitementDiffere*>(Gestion.get()));
        TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID},
                                                            static_cast<IAttente*>(Attente.get()));
    }
    // The dictionary is shared by the whole process, so both entries are removed before the
    // members let go of the fakes.
    ~VerrouillageDiffere() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    }
    RefPtr<TGestionNotee> Gestion;
    RefPtr<TAttenteNotee> Attente;
};

TEST_F(VerrouillageDiffere, LInactiviteMetEnFileUnVerrouillageQuiAttendLaFinDeLAttente) {
    RefPtr<TVerrouillageEssai> v = Creer<TVerrouillageEssai>(nullptr, nullptr, Env.Horloge());
    v->ChangerVerrouillage(false);  // unlocked: counting
    auto* c = static_cast<TControleurActiviteUtilisateur*>(v->Controleur());
    ASSERT_EQ(c, TControleurActiviteUtilisateur::Courant());
    // In milliseconds: exactly the 180 seconds of the default delay.
    Env.Temps += 180000;
    c->VerifierEcheance();
    ASSERT_EQ(Gestion->Traitements.size(), 1u);
    EXPECT_FALSE(Gestion->BouclePrincipale[0]);  // the idle queue
    EXPECT_FALSE(v->EstVerrouille());            // not yet

    ITraitementDiffere& t = *Gestion->Traitements[0];
    Attente->EnCours = true;
    // The work decides for itself when it may run: it stays queued while a wait is in progress and
    // becomes ready once that ends.
    EXPECT_EQ(t.GetEtat(false), etdAttendre);
    Attente->EnCours = false;
    ASSERT_EQ(t.GetEtat(false), etdExecuter);
    // Drops what the unlocking recorded, so that only the call made by the lock is compared below.
    v->Appels.clear();
    t.Executer();
    EXPECT_TRUE(v->EstVerrouille());
    EXPECT_EQ(v->Appels, (std::vector<std::string>{"appliquer 1 1"}));
    EXPECT_FALSE(c->ControleEnCours());
    EXPECT_EQ(t.GetEtat(true), etdAbandonner);
}

TEST_F(VerrouillageDiffere, UnDialogueOuvertALEcheanceEstFermeAvantLeVerrouillage) {
    auto systeme = Creer<tests::TSystemeFenetresEssai>();
    systeme->Principale = 1;
    systeme->Fiches.push_back(Creer<tests::TFenetreEssai>(1, u"TFormPrincipale", true));
    auto boite = Creer<tests::TFenetreEssai>(11, u"#32770");
    boite->Dialogue = true;
    // The fake system now lists an open dialogue among the thread's windows, which is what the
    // queued lock has to deal with.
    systeme->Thread = {boite};
    struct TRestauration {
        RefPtr<ISystemeFenetres> Ancien;
        // DefinirSystemeFenetres returns the system it replaces; the guard holds it and puts it
        // back even if an assertion leaves the test early.
        ~TRestauration() { DefinirSystemeFenetres(Ancien); }
    } restauration{DefinirSystemeFenetres(systeme)};

    RefPtr<TVerrouillageEssai> v = Creer<TVerrouillageEssai>(nullptr, nullptr, Env.Horloge());
    v->ChangerVerrouillage(false);
    Env.Temps += 180000;
    TControleurActiviteUtilisateur::Courant()->VerifierEcheance();
    ASSERT_EQ(Gestion->Traitements.size(), 1u);
    ITraitementDiffere& t = *Gestion->Traitements[0];
    // Queued, it has already asked the box to close, and waits for it.
    EXPECT_EQ(boite->Actions, std::vector<std::string>{"EndDialog 2"});
    EXPECT_EQ(t.GetEtat(false), etdAttendre);
    // The test takes the box off the list itself, to stand for its closing. The lock becomes ready
    // only once the box is gone.
    systeme->Thread.clear();
    EXPECT_EQ(t.GetEtat(false), etdExecuter);
}

}  // namespace
}  // namespace vx
