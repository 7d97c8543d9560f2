/*
 * Exercises the object that disables the application's windows during a wait and gives them back
 * afterwards. The fixture shows ordinary forms, one already disabled and one that asks to stay
 * enabled, and the tests read the real window state through IsWindowEnabled. The order is the same
 * throughout: create a disabler, call DesactiverFenetres, then either call ReactiverFenetres or
 * release the object. The checks between these steps show that a disabler gives back just the
 * windows it disabled itself. The last test takes the same path through the main loop's waiter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

// A form that asks to be left enabled (a wait window).
class TFicheNonDesactivable : public TForm, public IRequeteFenetreDesactivable {
public:
    using TForm::TForm;
    bool EstNonDesactivable() override { return true; }
};

// Asks the system for the state of the window handle, not the form's own property, so a form that
// merely believes itself enabled does not pass.
bool Active(TCustomForm& AForme) {
    return IsWindowEnabled(AForme.Handle());
}

class Desactivateur : public ::testing::Test {
protected:
    Desactivateur() {
        for (auto* f : {&A, &B, &DejaInactive}) f->Show();
        Attente.Show();
        // Disabled before any disabler exists, so a disabler that re-enabled every window it saw
        // would be caught here.
        DejaInactive.SetEnabled(false);
        tests::Pomper();
    }

    TForm A{nullptr}, B{nullptr}, DejaInactive{nullptr}, Cachee{nullptr};
    TFicheNonDesactivable Attente{nullptr};
};

TEST_F(Desactivateur, DesactivePuisRendExactementLesFichesDesactivees) {
    // Creates the window without showing it, so that there is a handle whose state can be read.
    Cachee.HandleNeeded();
    auto d = DesactivateurFenetres::CreerDesactivateurFenetres();
    d->DesactiverFenetres();
    EXPECT_FALSE(Active(A));
    EXPECT_FALSE(Active(B));
    EXPECT_TRUE(Active(Attente)) << "a form that asks to stay enabled is never touched";
    EXPECT_TRUE(Active(Cachee)) << "a hidden form is left alone";
    d->ReactiverFenetres();
    EXPECT_TRUE(Active(A));
    EXPECT_TRUE(Active(B));
    EXPECT_TRUE(Active(Attente));
    EXPECT_FALSE(Active(DejaInactive)) << "disabled before, disabled after";

    // A second call has nothing left to enable: a form disabled since stays so.
    A.SetEnabled(false);
    d->ReactiverFenetres();
    EXPECT_FALSE(Active(A));
}

TEST_F(Desactivateur, LibererLInterfaceRendLesFenetres) {
    {
        auto d = DesactivateurFenetres::CreerDesactivateurFenetres();
        d->DesactiverFenetres();
        EXPECT_FALSE(Active(A));
    }
    // ReactiverFenetres was never called: leaving the block released the disabler, and that alone
    // gave the windows back.
    EXPECT_TRUE(Active(A));
    EXPECT_TRUE(Active(B));
}

TEST_F(Desactivateur, UneFicheDetruitePendantLAttenteEstSautee) {
    auto perdue = std::make_unique<TForm>(nullptr);
    perdue->Show();
    auto d = DesactivateurFenetres::CreerDesactivateurFenetres();
    d->DesactiverFenetres();
    // Read while the form lives, since the form can no longer be asked for its handle once it is
    // destroyed.
    const HWND fenetre = perdue->Handle();
    EXPECT_FALSE(IsWindowEnabled(fenetre));
    perdue.reset();
    EXPECT_FALSE(IsWindow(fenetre));
    d->ReactiverFenetres();
    EXPECT_TRUE(Active(A));
}

// The form active before the wait gets the activation back from the wait
// window that took it.
TEST(DesactivateurActivation, LaFicheActiveRetrouveLActivation) {
    TForm a(nullptr), b(nullptr);
    a.SetBounds(0, 0, 200, 100);
    b.SetBounds(50, 50, 200, 100);
    a.Show();
    b.Show();
    // Activation arrives through messages, so the test pumps until it is seen; b, shown last, must
    // be active before the wait begins.
    ASSERT_TRUE(tests::PomperJusqua([&] { return FormeActive() == &b; }));
    auto d = DesactivateurFenetres::CreerDesactivateurFenetres();
    d->DesactiverFenetres();
    // Created after DesactiverFenetres, so it is not among the windows the disabler dealt with.
    TFicheNonDesactivable attente(nullptr);
    attente.SetBounds(80, 80, 100, 50);
    attente.Show();
    ASSERT_TRUE(tests::PomperJusqua([&] { return FormeActive() == &attente; }));
    d->ReactiverFenetres();
    EXPECT_TRUE(tests::PomperJusqua([&] { return FormeActive() == &b; }));
}

TEST_F(Desactivateur, DeuxDesactivateursImbriquesSeRendentDansLOrdre) {
    auto externe = DesactivateurFenetres::CreerDesactivateurFenetres();
    externe->DesactiverFenetres();
    auto interne = DesactivateurFenetres::CreerDesactivateurFenetres();
    interne->DesactiverFenetres();
    interne->ReactiverFenetres();
    // The inner disabler found A already disabled, so it had nothing of its own to give back.
    EXPECT_FALSE(Active(A)) << "the outer wait still holds the windows";
    externe->ReactiverFenetres();
    EXPECT_TRUE(Active(A));
}

// The main loop's waits, and the main thread's waiter over it, disable
// through the disabler once it is installed.
TEST_F(Desactivateur, LaBoucleEtLAttenteDuThreadPrincipalPassentParLui) {
    RefPtr<TBoucleQt> boucle(Creer<TBoucleQt>());
    // Must stay a named variable: it holds the replaced setting until the end of the test, and has
    // to exist before the disabler is installed over it.
    const auto reglage =
        tests::ReglageTemporaireEchange(&DefinirDesactivationFenetres, TDesactivationFenetres());
    InstallerDesactivateurFenetres();
    RefPtr<TAttenteBouclePrincipale> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    // The waiter hands back an opaque list that the caller keeps and returns to the matching
    // ReactiverFenetres.
    void* liste = attente->DesactiverFenetres();
    EXPECT_FALSE(Active(A));
    EXPECT_TRUE(Active(Attente));
    attente->ReactiverFenetres(liste);
    EXPECT_TRUE(Active(A));
    EXPECT_FALSE(Active(DejaInactive));
}

}  // namespace
}  // namespace vx
