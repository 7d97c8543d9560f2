// The in-place entry state: presses seen before delivery (kept for the
// entry, or ending it and swallowed), the program's requests to end the
// entry through the window system, and the state's flag.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "application/fermeture/Fiche.h"
#include "foundation/services/BouclePrincipale.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/ComboBox.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/saisie/FiltreClics.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using tests::Pomper;

// An entry field: a panel (it may hold children) that answers for itself.
class TSaisieEssai : public TPanel, public IControleDynamiqueSaisie {
public:
    using TPanel::TPanel;
    bool EstVisible() override { return Visible(); }
    HWND GetHandle() override { return Handle(); }
    bool EstVide() override { return true; }
    // Both identifiers give the same pointer. For others the result is set to null before the
    // error is returned, so a caller never reads a stale pointer.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        if (AIid == IControleDynamiqueSaisie::IID || AIid == IInterface::IID) {
            *AObjet = static_cast<IControleDynamiqueSaisie*>(this);
            return S_OK;
        }
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    // The form owns the panel, so interface references are not counted and releasing one never
    // frees it; -1 is the usual answer of such an object.
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }
};

// Shows a form with an entry panel, a button inside the panel and another button outside it, and
// notes in Journal what the two buttons receive. The state under test is static and outlives each
// test, so the destructor has to clear it.
class GestionSaisies : public tests::TestReglagesRestaures {
protected:
    GestionSaisies() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
        // Made first, because the child button takes it as its parent.
        Saisie = Ajouter<TSaisieEssai>({0, 0, 100, 40});
        Enfant = Ajouter<TButton>({5, 5, 60, 30}, Saisie);
        Autre = Ajouter<TButton>({200, 0, 275, 25});
        for (TButton* b : {Enfant, Autre}) Journaliser(*b);
        Forme->Show();
    }
    ~GestionSaisies() override {
        // Done before the form goes: the form frees the panel, and the static state would
        // otherwise keep a pointer to it.
        TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
        Forme.reset();
        Pomper();
    }

    // The form is the owner whatever the parent, so controls nested in a panel are freed with it
    // too.
    template <class T>
    T* Ajouter(TRect ABornes, TWinControl* AParent = nullptr) {
        auto* c = new T(Forme.get());
        c->SetBoundsRect(ABornes);
        c->SetParent(AParent ? AParent : Forme.get());
        return c;
    }
    // A full left click leaves two notes, "x down" then "x", while a press with no click leaves
    // only the first. That tells a swallowed press from one that was delivered.
    void Journaliser(TButton& AB) {
        AB.OnMouseDown = [this, &AB](TControl*, TMouseButton, TShiftState, int, int) {
            Journal.push_back(Nom(AB) + " down");
        };
        AB.OnClick = [this, &AB](TControl*) { Journal.push_back(Nom(AB)); };
    }
    // Every button but the child is called "autre", including those that a test adds itself.
    std::string Nom(const TButton& AB) const { return &AB == Enfant ? "enfant" : "autre"; }
    void Ouvrir() { TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(Saisie); }

    // sendEvent runs the application's event filters before the widget sees the event, and returns
    // when delivery is over. The journal and the state can therefore be read right after the call,
    // without pumping.
    void Cliquer(QWidget* AW, Qt::MouseButton AB = Qt::LeftButton, QPoint AP = {3, 3}) {
        FInstant += 2000;  // never a double click
        QMouseEvent appui(QEvent::MouseButtonPress, AP, AW->mapToGlobal(AP), AB, AB,
                          Qt::NoModifier);
        appui.setTimestamp(FInstant);
        QApplication::sendEvent(AW, &appui);
        // The release names the button that went up, but reports none as still held.
        QMouseEvent relache(QEvent::MouseButtonRelease, AP, AW->mapToGlobal(AP), AB, Qt::NoButton,
                            Qt::NoModifier);
        relache.setTimestamp(FInstant + 1);
        QApplication::sendEvent(AW, &relache);
    }

    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<TForm> Forme;
    TSaisieEssai* Saisie = nullptr;
    TButton* Enfant = nullptr;
    TButton* Autre = nullptr;
    std::vector<std::string> Journal;
    std::uint64_t FInstant = 0;
};

TEST_F(GestionSaisies, UnAppuiSurLaSaisieOuSonEnfantEstLivreEtLaLaisseOuverte) {
    Ouvrir();
    Cliquer(Saisie->Widget());
    Cliquer(Enfant->Widget());
    // The panel itself writes no notes, so only the child's press and click appear; the unchanged
    // state stands for both presses.
    EXPECT_EQ(Journal, (std::vector<std::string>{"enfant down", "enfant"}));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
}

TEST_F(GestionSaisies, UnAppuiSurUnAutreControleTermineLaSaisieSansLuiParvenir) {
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(static_cast<int>(bouton));
        Journal.clear();
        // Opened anew for each button, which puts the state back to esInit. Otherwise the second
        // and third rounds would pass on the state left by the first.
        Ouvrir();
        Cliquer(Autre->Widget(), bouton);
        // The message is built only when the check fails, that is when the journal has a first
        // element, so front() is not called on an empty one.
        EXPECT_TRUE(Journal.empty()) << Journal.front();
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParClickAilleurs);
    }
    // The entry's loop is over: presses go where they are made again.
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    Cliquer(Autre->Widget());
    EXPECT_EQ(Journal, (std::vector<std::string>{"autre down", "autre"}));
    // Taking the entry away does not reset the state: how it ended stays readable until the next
    // entry opens.
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParClickAilleurs);
}

TEST_F(GestionSaisies, UneListeSurgissanteOuvertePourLaSaisieLaLaisseOuverte) {
    auto* liste = Ajouter<TPanel>({100, 100, 200, 180});
    auto* element = Ajouter<TButton>({2, 2, 90, 20}, liste);
    Journaliser(*element);
    // The panel is what gets registered, but the press lands on a button inside it: children of a
    // registered list must count as part of it.
    InscrireListeSurgissante(liste->Widget());
    Ouvrir();
    Cliquer(element->Widget());
    RetirerListeSurgissante(liste->Widget());
    // The list's own button goes by "autre" in the journal; both notes show that the press was
    // delivered and not just tolerated.
    EXPECT_EQ(Journal, (std::vector<std::string>{"autre down", "autre"}));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
}

TEST_F(GestionSaisies, LaListeDUneBoiteCombineeDerouleeLaLaisseOuverte) {
    auto* boite = Ajouter<TComboBox>({100, 100, 220, 121});
    for (const char16_t* t : {u"Lecture", u"Écriture"}) boite->Add(t);
    Ouvrir();
    boite->SetDroppedDown(true);
    Pomper();
    auto* vue = static_cast<QComboBox*>(boite->Widget())->view();
    // Stops here if the list did not drop down, since a click on its view would then prove
    // nothing.
    ASSERT_TRUE(vue->isVisible());
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the view around it.
    Cliquer(vue->viewport(), Qt::LeftButton, vue->visualRect(vue->model()->index(1, 0)).center());
    Pomper();
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
    // The second item was chosen, so the press did its work in the list as well as sparing the
    // entry.
    EXPECT_EQ(boite->ItemIndex(), 1);
    boite->SetDroppedDown(false);
}

TEST_F(GestionSaisies, UneSaisieCacheeNeRetientAucunAppui) {
    Ouvrir();
    Saisie->SetVisible(false);
    // The entry is still assigned, but the default test also asks whether it is visible, so a
    // hidden one does not count as in progress.
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    Cliquer(Autre->Widget());
    EXPECT_EQ(Journal, (std::vector<std::string>{"autre down", "autre"}));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
}

TEST_F(GestionSaisies, PendantUnDialogueModalRienNeTermineLaSaisie) {
    Ouvrir();
    TForm dialogue(nullptr);
    dialogue.BorderStyle = bsNone;
    dialogue.SetBounds(500, 0, 200, 100);
    auto* ok = new TButton(&dialogue);
    ok->SetBounds(10, 10, 75, 25);
    ok->SetParent(&dialogue);
    ok->OnClick = [&](TControl*) {
        Journal.push_back("ok");
        dialogue.SetModalResult(mrOk);
    };
    bool formeDesactivee = false;
    // ShowModal does not return until the dialog closes, so the clicks are queued first and run
    // from inside its loop.
    QTimer::singleShot(0, [&] {
        formeDesactivee = !Forme->Widget()->isEnabled();
        Cliquer(Autre->Widget());
        Cliquer(ok->Widget());
        // A swallowed click must not leave the test waiting.
        if (dialogue.ModalResult() == mrNone) dialogue.SetModalResult(mrCancel);
    });
    // mrOk tells a delivered click from the fallback above, which would have given mrCancel.
    EXPECT_EQ(dialogue.ShowModal(), mrOk);
    EXPECT_TRUE(formeDesactivee);
    EXPECT_EQ(Journal, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
}

TEST_F(GestionSaisies, LeSystemeDeFenetresTermineLaSaisieEnCours) {
    EXPECT_FALSE(SystemeFenetres()->SortirSiEnSaisie());
    Ouvrir();
    EXPECT_TRUE(SystemeFenetres()->SortirSiEnSaisie());
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParSortirSiEnSaisie);
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    EXPECT_FALSE(SystemeFenetres()->SortirSiEnSaisie());
    // A request made with no entry answers false and leaves the last state as it was.
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParSortirSiEnSaisie);

    // Closing the forms (the main one spared) ends the entry too.
    Ouvrir();
    // Opening the entry again set the state back to esInit, so the value checked next comes from
    // this call and not from the request above.
    EXPECT_TRUE(Fiche::FermerFichesEtSortirSaisie(Forme->Handle()));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esValidationParSortirSiEnSaisie);
}

TEST_F(GestionSaisies, SortirSansSaisieNeChangeRien) {
    Ouvrir();
    // A state set by hand as a marker: neither taking the entry away nor a request with nothing to
    // end may overwrite it.
    TSingletonGestionSaisies::SetEtatSaisie(esError);
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(true));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esError);
    Ouvrir();
    // With true, the entry ends as a cancellation and not as a validation.
    EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(true));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(GestionSaisies, LaFinAuClavierEstNoteeJusquALaSaisieSuivante) {
    Ouvrir();
    EXPECT_FALSE(TSingletonGestionSaisies::FinParClavier());
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
    EXPECT_TRUE(TSingletonGestionSaisies::FinParClavier());
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    // Still true once the entry is gone, so code that runs afterwards can ask how it ended; only
    // the next opening clears it.
    EXPECT_TRUE(TSingletonGestionSaisies::FinParClavier());
    Ouvrir();
    EXPECT_FALSE(TSingletonGestionSaisies::FinParClavier());
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
}

TEST_F(GestionSaisies, UnTestDefiniRemplaceCeluiParDefaut) {
    bool enSaisie = false;
    TSingletonGestionSaisies::DefinirTestEnSaisie([&] { return enSaisie; });
    Ouvrir();
    // The entry is assigned and visible, so the default test would say yes; the one set here has
    // the last word.
    EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(false));
    enSaisie = true;
    EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(false));
    // The lambda holds a local variable by reference and the static state outlives this test, so
    // it has to be removed before returning. Passing null brings back the default test, as the
    // last check shows.
    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

}  // namespace
}  // namespace vx
