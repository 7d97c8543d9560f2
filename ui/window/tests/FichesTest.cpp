/*
 * Exercises forms on live Qt widgets: modal loops, show and close notifications, activation,
 * stacking order, tool windows, animation, placement and lookup by name or handle. Most tests use
 * a witness form that writes its events to the fixture's journal, then compare the journal with
 * the exact expected sequence. ShowModal blocks its caller, so whatever has to happen during it is
 * posted to the loop or run by an idle service beforehand. Where the platform answers through
 * events, a test pumps until a condition holds instead of reading the state at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/services/ServicesApplication.h"
#include "ui/window/Ecrans.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/AnimationFenetre.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::PomperJusqua;

// Turns a lambda into an idle service. The return value goes to the scheduler: true means done for
// now, false asks for another run without sleeping.
class TServiceFonction : public TServiceVelmontNonReentrant {
public:
    explicit TServiceFonction(std::function<bool()> AEtape) : FEtape(std::move(AEtape)) {}
    bool Executer() override { return FEtape(); }

private:
    std::function<bool()> FEtape;
};

// A form that records what its showing and closing go through.
class TFicheTemoin : public TForm {
public:
    // The journal is held by reference and written to by the destructor, so it must outlive the
    // form. The extra parameters are kept until the window is made.
    TFicheTemoin(std::vector<std::string>& AJournal, TCreateParams AParams = {})
        : TForm(nullptr), FJournal(AJournal), FParamsEnPlus(AParams) {
        BorderStyle = bsNone;
        SetBounds(0, 0, 200, 100);
        OnShow = [this](TControl*) { FJournal.push_back("OnShow"); };
    }
    ~TFicheTemoin() override { FJournal.push_back("liberee"); }

    void VisibleChanging() override { FJournal.push_back("VisibleChanging"); }

    // An optional hook that sees each message before the form handles it, so a test can watch
    // messages the journal does not record.
    std::function<void(const TMessage&)> Dispatch_;

    // Notes are taken before the base class handles the message. The digit after CM_SHOWINGCHANGED
    // is the widget's state on arrival, so "1" proves that the widget was already visible when the
    // message was sent.
    void Dispatch(TMessage& M) override {
        if (Dispatch_) Dispatch_(M);
        if (M.Msg == WM_SHOWWINDOW)
            FJournal.push_back(M.WParam ? "WM_SHOWWINDOW 1" : "WM_SHOWWINDOW 0");
        if (M.Msg == CM_SHOWINGCHANGED)
            FJournal.push_back(std::string("CM_SHOWINGCHANGED ") +
                               (Widget()->isVisible() ? "1" : "0"));
        TForm::Dispatch(M);
    }

protected:
    void CreateParams(TCreateParams& P) override {
        TForm::CreateParams(P);
        // The bits are added after the base class has filled in its own, so a test can add styles
        // but not remove any.
        P.Style |= FParamsEnPlus.Style;
        P.ExStyle |= FParamsEnPlus.ExStyle;
    }

private:
    std::vector<std::string>& FJournal;
    TCreateParams FParamsEnPlus;
};

class Fiches : public tests::TestFenetres {
protected:
    std::unique_ptr<TFicheTemoin> Fiche(TCreateParams AParams = {}) {
        return std::make_unique<TFicheTemoin>(Journal, AParams);
    }
    // Registers a step to run when the loop is idle. Such steps capture locals of the test by
    // reference, so those locals must be declared before the service.
    RefPtr<IServiceVelmont> AuRepos(std::function<bool()> AEtape) {
        RefPtr<IServiceVelmont> s(Creer<TServiceFonction>(std::move(AEtape)));
        TServicesApplication::Ajouter(s.get(), dsiIdle, psiIndifferent, true);
        return s;
    }

    // Shared by all the forms that Fiche() makes; a test clears it when only the later events
    // matter.
    std::vector<std::string> Journal;
};

TEST_F(Fiches, ShowModalFaitTournerLesServicesAuReposEtRendLeResultat) {
    auto principale = Fiche();
    principale->Show();
    ASSERT_TRUE(PomperJusqua([&] { return FormeActive() == principale.get(); }));
    auto modale = Fiche();
    modale->SetModalResult(mrAbort);  // left from before: reset when the loop starts
    int tours = 0;
    bool principaleDesactivee = false;
    auto service = AuRepos([&] {
        // The service is registered before ShowModal, so it may run while the form is not modal
        // yet or no longer; those turns must not count.
        if (!modale->EstModale()) return true;
        // Read from inside the modal loop, the one moment when the main window is disabled. After
        // ShowModal it must be enabled again.
        principaleDesactivee = !IsWindowEnabled(principale->Handle());
        // The first two turns leave the result alone, which shows that the loop keeps running idle
        // services. The third sets mrOk and ends the loop, so tours stops at 3.
        if (++tours == 3) modale->SetModalResult(mrOk);
        return tours >= 3;  // asks to run again until it gave the result: no sleep meanwhile
    });
    // The result is 1 for mrOk and not the stale mrAbort, which would have ended the loop before
    // its first turn.
    EXPECT_EQ(modale->ShowModal(), 1);
    EXPECT_EQ(tours, 3);
    EXPECT_EQ(modale->Widget()->parentWidget(), principale->Widget());  // kept above it
    EXPECT_TRUE(principaleDesactivee);
    EXPECT_TRUE(IsWindowEnabled(principale->Handle()));
    EXPECT_FALSE(modale->Visible());
    EXPECT_FALSE(modale->Widget()->isVisible());
    EXPECT_FALSE(modale->EstModale());
}

TEST_F(Fiches, UnBoutonModalFermeLaFicheModale) {
    auto modale = Fiche();
    auto* bouton = new TButton(modale.get());
    bouton->SetParent(modale.get());
    bouton->ModalResult = mrCancel;
    // Posted before ShowModal because that call blocks: the click is handled by the modal loop
    // itself.
    Boucle->Poster([&] { bouton->Click(); });
    EXPECT_EQ(modale->ShowModal(), mrCancel);
}

TEST_F(Fiches, CloseQueryPeutRetenirLaFicheModale) {
    auto modale = Fiche();
    int demandes = 0;
    // The first request is refused and the second granted: demandes goes 1, then 2, and only 2 >=
    // 2 lets the form close.
    modale->OnCloseQuery = [&](TControl*, bool& Peut) { Peut = ++demandes >= 2; };
    auto service = AuRepos([&] {
        // A refused close puts the result back to mrNone. The step sees that and sets mrYes again,
        // which leads to the second request; without this the loop would never end.
        if (modale->EstModale() && modale->ModalResult() == mrNone) modale->SetModalResult(mrYes);
        return true;
    });
    EXPECT_EQ(modale->ShowModal(), mrYes);
    EXPECT_EQ(demandes, 2);
}

TEST_F(Fiches, FermerUneFicheModaleDonneAnnuler) {
    // Three ways of closing from outside the modal result: the form's own method, the system menu
    // command and the close of the Qt widget. Each must end the loop with mrCancel.
    struct {
        const char* Cas;
        std::function<void(TCustomForm&)> Fermer;
    } const cas[] = {
        {"Close", [](TCustomForm& F) { F.Close(); }},
        {"SC_CLOSE", [](TCustomForm& F) { F.Perform(WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"fermeture par le systeme", [](TCustomForm& F) { F.Widget()->close(); }},
    };
    for (const auto& c : cas) {
        auto modale = Fiche();
        Boucle->Poster([&] { c.Fermer(*modale); });
        EXPECT_EQ(modale->ShowModal(), mrCancel) << c.Cas;
    }
}

TEST_F(Fiches, LaFinDeLApplicationTermineLaBoucleModale) {
    auto modale = Fiche();
    // Ending the main loop from inside the modal one must unwind ShowModal too, or the application
    // could not quit while a dialog is open.
    Boucle->Poster([&] { Boucle->Terminer(); });
    EXPECT_EQ(modale->ShowModal(), mrCancel);
}

TEST_F(Fiches, UneFenetreQuiEnPossedeUneAutrePeutPartirAvant) {
    auto proprietaire = Fiche();
    proprietaire->Show();
    auto possedee = Fiche();
    possedee->PopupParent = proprietaire.get();
    possedee->Show();
    ASSERT_EQ(possedee->Widget()->parentWidget(), proprietaire->Widget());
    // Qt deletes child widgets with their parent, and the owned window is a child of the owner's
    // widget. The owner therefore has to let it go first; the checks below see that widget,
    // visibility and handle all survive.
    proprietaire.reset();
    EXPECT_EQ(possedee->PopupParent, nullptr);
    ASSERT_NE(possedee->Widget(), nullptr);
    EXPECT_TRUE(possedee->Widget()->isVisible());
    EXPECT_TRUE(IsWindow(possedee->Handle()));
}

TEST_F(Fiches, ShowModalRefuseUneFicheVisibleOuSansBoucle) {
    auto fiche = Fiche();
    // Tested while the loop is still installed, so the refusal can come only from the form being
    // visible. The second form is hidden, so its refusal comes only from the missing loop.
    fiche->Show();
    EXPECT_THROW(fiche->ShowModal(), EInvalidOperation);
    auto autre = Fiche();
    DefinirBouclePrincipale(nullptr);
    EXPECT_THROW(autre->ShowModal(), EInvalidOperation);
    // The refusal comes before anything is shown: a failed ShowModal leaves the form as it was.
    EXPECT_FALSE(autre->Visible());
}

TEST_F(Fiches, OrdreDesNotificationsALAffichage) {
    auto fiche = Fiche();
    fiche->Show();
    fiche->Hide();
    // VisibleChanging comes before the change, OnShow before the window appears, and
    // CM_SHOWINGCHANGED last. The form is still alive here, so "liberee" is not in the list.
    EXPECT_EQ(Journal, (std::vector<std::string>{"VisibleChanging", "OnShow", "WM_SHOWWINDOW 1",
                                                 "CM_SHOWINGCHANGED 1", "VisibleChanging",
                                                 "WM_SHOWWINDOW 0", "CM_SHOWINGCHANGED 0"}));
}

// A panel that notes each CM_SHOWINGCHANGED it hears, with its showing state.
class TPanneauTemoin : public TPanel {
public:
    TPanneauTemoin(TWinControl* AParent, std::vector<std::string>& AJournal, std::string ANom)
        : TPanel(AParent), FJournal(AJournal), FNom(std::move(ANom)) {
        // Bounds and parent are set in the constructor, which may already send notifications;
        // tests clear the list before the part they check.
        SetBounds(0, 0, 50, 40);
        SetParent(AParent);
    }

protected:
    void Dispatch(TMessage& M) override {
        // Showing() is read when the message arrives, so the digit is the state that the panel
        // itself would see in its handler.
        if (M.Msg == CM_SHOWINGCHANGED) FJournal.push_back(FNom + (Showing() ? " 1" : " 0"));
        TPanel::Dispatch(M);
    }

private:
    std::vector<std::string>& FJournal;
    std::string FNom;
};

TEST_F(Fiches, LesEnfantsVisiblesApprennentQuIlsApparaissentOuDisparaissent) {
    std::vector<std::string> vus;
    auto fiche = Fiche();
    auto* p = new TPanneauTemoin(fiche.get(), vus, "p");
    new TPanneauTemoin(p, vus, "p.q");
    auto* cache = new TPanneauTemoin(fiche.get(), vus, "cache");
    cache->Hide();
    // Drops what building the tree and hiding one panel wrote, so that the list starts with the
    // form's own showing.
    vus.clear();

    fiche->Show();
    // The parent hears it before its child, and the hidden panel is left out because its own state
    // does not change.
    EXPECT_EQ(vus, (std::vector<std::string>{"p 1", "p.q 1"}));
    vus.clear();
    p->Hide();  // inside a showing form: p and its own children
    // The inner panel was not hidden itself, yet it hears a 0: what counts is whether it shows on
    // screen, not its own Visible.
    EXPECT_EQ(vus, (std::vector<std::string>{"p 0", "p.q 0"}));
    vus.clear();
    cache->Show();
    EXPECT_EQ(vus, (std::vector<std::string>{"cache 1"}));
    vus.clear();
    fiche->Hide();  // p is hidden: it showed nothing and hears nothing
    EXPECT_EQ(vus, (std::vector<std::string>{"cache 0"}));
}

TEST_F(Fiches, FermerCacheOuLibereSelonOnClose) {
    auto fiche = Fiche();
    fiche->Show();
    // With no OnClose handler, Close only hides the form, and the object stays usable.
    fiche->Close();
    EXPECT_FALSE(fiche->Visible());

    // The raw pointer is given up because the form will delete itself; a unique_ptr would delete
    // it a second time.
    auto* liberee = Fiche().release();
    liberee->Show();
    liberee->OnClose = [](TControl*, TCloseAction& A) { A = caFree; };
    // Removes the entries of the showing, so that an empty journal after Close means no destructor
    // has run. The form hides through Close without a note here, as the check below expects.
    Journal.clear();
    liberee->Close();
    // Freed after the message being handled, not inside Close.
    EXPECT_TRUE(Journal.empty());
    Pomper();
    EXPECT_EQ(Journal, (std::vector<std::string>{"liberee"}));
}

TEST_F(Fiches, UneFenetreOutilSeMontreSansPrendreLActivation) {
    auto principale = Fiche();
    principale->Show();
    // Activation arrives through events, so the test waits until the main form really has it;
    // otherwise the checks on the tool window would prove nothing.
    ASSERT_TRUE(PomperJusqua([&] { return FormeActive() == principale.get(); }));
    auto outil = Fiche({WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE});
    outil->Show();
    EXPECT_TRUE(PomperJusqua([&] { return FormeActive() == principale.get(); }));
    EXPECT_FALSE(outil->Active());
    EXPECT_TRUE(principale->Active());
    // Foremost and active are separate: the tool window is on top of the order while the main form
    // keeps the activation.
    EXPECT_EQ(FormePremierPlan(), outil.get());
    // A window shown later stays behind the topmost one.
    auto seconde = Fiche();
    seconde->Show();
    // The list runs from front to back. The size is asserted first because the entries are then
    // read by index.
    const auto ordre = FormesVivantes();
    ASSERT_GE(ordre.size(), 3u);
    EXPECT_EQ(ordre[0], outil.get());
    EXPECT_EQ(ordre[1], seconde.get());
}

TEST_F(Fiches, UneFenetreAnimeeArriveAussitotDansSonEtatFinal) {
    auto fiche = Fiche();
    // Asking for the handle makes the window without showing it, so the animation has something to
    // show.
    const HWND h = fiche->Handle();
    // A slide is not played: despite the 200 ms, the form is already visible when the call
    // returns.
    EXPECT_TRUE(AnimateWindow(h, 200, AW_SLIDE | AW_HOR_POSITIVE));
    EXPECT_TRUE(fiche->Visible());
    EXPECT_TRUE(fiche->Widget()->isVisible());
    EXPECT_FALSE(AnimateWindow(h, 200, AW_CENTER));  // already shown
    EXPECT_TRUE(AnimateWindow(h, 0, AW_BLEND | AW_HIDE));
    EXPECT_FALSE(fiche->Visible());
    EXPECT_FALSE(fiche->Widget()->isVisible());
    EXPECT_FALSE(AnimateWindow(h, 0, AW_HIDE));  // already hidden
    // Shown and hidden as a form: its own notifications.
    EXPECT_EQ(Journal, (std::vector<std::string>{"VisibleChanging", "OnShow", "WM_SHOWWINDOW 1",
                                                 "CM_SHOWINGCHANGED 1", "VisibleChanging",
                                                 "WM_SHOWWINDOW 0", "CM_SHOWINGCHANGED 0"}));
    // The handle is kept as a plain number after its form is gone; a stale one must give false.
    const HWND morte = h;
    fiche.reset();
    EXPECT_FALSE(AnimateWindow(morte, 0, 0));
}

TEST_F(Fiches, UnFonduVaJusquAuBoutPuisCache) {
    auto fiche = Fiche();
    const HWND h = fiche->Handle();
    QWidget* w = fiche->Widget();
    // Unlike a slide, a blend takes its time: the window is visible at once but still partly
    // transparent, then reaches full opacity after about 60 ms of pumped events.
    ASSERT_TRUE(AnimateWindow(h, 60, AW_BLEND));
    EXPECT_TRUE(w->isVisible());
    EXPECT_LT(w->windowOpacity(), 1.0);
    EXPECT_TRUE(PomperJusqua([&] { return w->windowOpacity() == 1.0; }));

    ASSERT_TRUE(AnimateWindow(h, 60, AW_BLEND | AW_HIDE));
    EXPECT_TRUE(w->isVisible());  // hidden at the end of the fade
    EXPECT_TRUE(PomperJusqua([&] { return !w->isVisible(); }));
    // The form's own property follows the widget once the fade has ended.
    EXPECT_FALSE(fiche->Visible());
    EXPECT_EQ(w->windowOpacity(), 1.0);  // ready for a plain show
}

TEST_F(Fiches, BordureEtBoutonsDeLaFenetre) {
    // Each row gives a border and its icons, then the expected frameless, close button, maximise
    // button and fixed size. The border has the last word: bsNone drops both buttons although the
    // icons ask for them, and bsSingle drops maximise because its size is fixed.
    struct {
        TFormBorderStyle Bordure;
        TBorderIcons Boutons;
        bool SansCadre, Fermer, Agrandir, TailleFixe;
    } const cas[] = {
        {bsNone, biSystemMenu | biMaximize, true, false, false, false},
        {bsSizeable, biSystemMenu | biMaximize, false, true, true, false},
        {bsSizeable, biSystemMenu, false, true, false, false},
        {bsSingle, biSystemMenu | biMaximize, false, true, false, true},
        {bsDialog, 0, false, false, false, true},
    };
    for (const auto& c : cas) {
        TForm f(nullptr);
        f.BorderStyle = c.Bordure;
        f.BorderIcons = c.Boutons;
        f.SetBounds(0, 0, 120, 80);
        // The flags are set when the window is made, so the border and icons have to be assigned
        // before this.
        f.HandleNeeded();
        const Qt::WindowFlags d = f.Widget()->windowFlags();
        EXPECT_EQ(d.testFlag(Qt::FramelessWindowHint), c.SansCadre) << int(c.Bordure);
        EXPECT_EQ(d.testFlag(Qt::WindowCloseButtonHint), c.Fermer) << int(c.Bordure);
        EXPECT_EQ(d.testFlag(Qt::WindowMaximizeButtonHint), c.Agrandir) << int(c.Bordure);
        EXPECT_FALSE(d.testFlag(Qt::WindowMinimizeButtonHint)) << int(c.Bordure);
        EXPECT_EQ(f.Widget()->minimumSize() == f.Widget()->maximumSize(), c.TailleFixe)
            << int(c.Bordure);
        // A fixed size is held by equal minimum and maximum sizes. Those limits must move along
        // with the bounds, or the widget would stay at 120 by 80.
        f.SetBounds(0, 0, 150, 90);
        EXPECT_EQ(f.Widget()->size(), QSize(150, 90)) << int(c.Bordure);
    }
}

// The platform's change of the application's state, as Qt reports it.
void EtatApplication(Qt::ApplicationState AEtat) {
    // Emitting the signal by hand reaches the connected code without a real change of focus
    // between applications, which a test cannot bring about reliably.
    emit qApp->applicationStateChanged(AEtat);
}

TEST_F(Fiches, LesFichesApprennentQueLApplicationChangeDActivite) {
    auto a = Fiche();
    auto b = Fiche();
    std::vector<std::string> activite;
    auto noter = [&](TFicheTemoin& F, const char* ANom) {
        // The name is captured by value and the list by reference, since the hook outlives this
        // call of noter.
        F.Dispatch_ = [&activite, ANom](const TMessage& M) {
            if (M.Msg == WM_ACTIVATEAPP)
                activite.push_back(std::string(ANom) + (M.WParam ? " active" : " inactive"));
        };
    };
    noter(*a, "a");
    noter(*b, "b");
    auto sansFenetre = Fiche();  // never made: hears nothing
    noter(*sansFenetre, "sans fenetre");
    a->Show();
    b->HandleNeeded();  // made but never shown: hears it
    // Brings the application to a known active state first; what that sends depends on the state
    // before, so it is cleared.
    EtatApplication(Qt::ApplicationActive);
    activite.clear();
    EtatApplication(Qt::ApplicationInactive);
    EXPECT_FALSE(ApplicationActive());
    EtatApplication(Qt::ApplicationHidden);  // still not active: nothing new
    EtatApplication(Qt::ApplicationActive);
    EXPECT_TRUE(ApplicationActive());
    // Four state changes after the clear would be too many: the step from inactive to hidden adds
    // nothing, so each form hears one loss and one return.
    EXPECT_EQ(activite,
              (std::vector<std::string>{"a inactive", "b inactive", "a active", "b active"}));
}

TEST_F(Fiches, UneFenetreOutilSeFermeQuandLApplicationPasseDerriere) {
    const TCreateParams outilParams{WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE};
    auto principale = Fiche();
    principale->Show();
    auto outil = Fiche(outilParams);
    outil->Show();
    std::vector<std::string> autre;
    // It writes to a journal of its own, so its destruction cannot be confused with other forms.
    // The unique_ptr owns it only until the closing has been asked for; after that the form
    // deletes itself.
    auto liberee = std::make_unique<TFicheTemoin>(autre, outilParams);
    liberee->OnClose = [](TControl*, TCloseAction& A) { A = caFree; };
    liberee->Show();
    EtatApplication(Qt::ApplicationActive);
    EXPECT_TRUE(outil->Visible());

    // Closing goes through the normal path, so each tool window follows its own OnClose: the plain
    // one hides, the other frees itself.
    EtatApplication(Qt::ApplicationInactive);
    EXPECT_FALSE(outil->Visible());
    EXPECT_FALSE(outil->Widget()->isVisible());
    EXPECT_TRUE(principale->Visible());  // an ordinary window stays
    // A tool window that frees itself when closed goes once the message is over.
    liberee.release();
    // The destructor runs in a later turn of the loop, so the last entry is waited for. It is read
    // from a journal that outlives the form.
    EXPECT_TRUE(PomperJusqua([&] { return !autre.empty() && autre.back() == "liberee"; }));
}

TEST_F(Fiches, UneFenetreOutilSeFermeQuandLeFocusLaQuitte) {
    auto principale = Fiche();
    auto* ailleurs = new TPanel(principale.get());
    ailleurs->SetParent(principale.get());
    principale->Show();
    auto outil = Fiche({WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE});
    auto* champ1 = new TPanel(outil.get());
    champ1->SetParent(outil.get());
    auto* champ2 = new TPanel(outil.get());
    champ2->SetParent(outil.get());
    outil->Show();
    // The focus as the platform moves it.
    auto focus = [](TWinControl* AAncien, TWinControl* ANouveau) {
        emit qApp->focusChanged(AAncien ? AAncien->Widget() : nullptr,
                                ANouveau ? ANouveau->Widget() : nullptr);
    };
    focus(ailleurs, champ1);  // coming in
    // Both panels belong to the tool window, so the focus has not left it and the window must stay
    // open.
    focus(champ1, champ2);    // moving inside
    EXPECT_TRUE(outil->Visible());
    // The new focus lies in another window, which closes the tool window but leaves the main form
    // alone.
    focus(champ2, ailleurs);
    EXPECT_FALSE(outil->Visible());
    EXPECT_TRUE(principale->Visible());

    // Leaving an ordinary window closes nothing.
    outil->Show();
    focus(ailleurs, nullptr);
    EXPECT_TRUE(principale->Visible());
    EXPECT_TRUE(outil->Visible());
    focus(champ1, nullptr);  // the focus gone from the application
    EXPECT_FALSE(outil->Visible());
}

TEST_F(Fiches, CentreeSurLEcranDeLaFicheActiveOuSurLePrincipal) {
    auto ecrans = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
    // The two rectangles are the whole monitor and its work area, which is 40 shorter here;
    // centring uses the second.
    ecrans->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
    ecrans->Ajouter({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144);
    ReglerEchange(&DefinirSourceEcrans, RefPtr<ISourceEcrans>(ecrans.get()));
    auto premiere = Fiche();
    premiere->Position = poScreenCenter;
    premiere->SetBounds(0, 0, 300, 200);
    premiere->Show();
    // On the first monitor: left (1920 - 300) / 2 = 810 and top (1040 - 200) / 2 = 420.
    EXPECT_EQ(premiere->BoundsRect(), (TRect{810, 420, 1110, 620}));
    // The next form is centred on the monitor of the active form, so the activation has to be
    // settled before this one is moved.
    ASSERT_TRUE(PomperJusqua([&] { return FormeActive() == premiere.get(); }));
    premiere->SetBounds(3000, 100, 300, 200);  // now on the second monitor
    auto seconde = Fiche();
    seconde->Position = poScreenCenter;
    seconde->SetBounds(0, 0, 400, 100);
    seconde->Show();
    // On the second monitor: left 1920 + (2560 - 400) / 2 = 3000 and top (1400 - 100) / 2 = 650.
    // The size stays 400 by 100 despite the 144 DPI.
    EXPECT_EQ(seconde->BoundsRect(), (TRect{3000, 650, 3400, 750}));
    auto possedee = Fiche();
    possedee->Position = poOwnerFormCenter;
    possedee->PopupParent = seconde.get();
    possedee->SetBounds(0, 0, 100, 40);
    possedee->Show();
    // The owner's centre is 3200,700; half of 100 by 40 taken off gives 3150,680.
    EXPECT_EQ(possedee->BoundsRect(), (TRect{3150, 680, 3250, 720}));
    // Centred on the main form: the first made, whatever the order on screen.
    premiere->SetBounds(100, 100, 300, 200);
    auto surPrincipale = Fiche();
    surPrincipale->Position = poMainFormCenter;
    surPrincipale->SetBounds(0, 0, 100, 40);
    surPrincipale->Show();
    // The main form now spans 100 to 400 and 100 to 300, so its centre is 250,200 and the new form
    // starts at 200,180.
    EXPECT_EQ(surPrincipale->BoundsRect(), (TRect{200, 180, 300, 220}));
}

TEST_F(Fiches, UneFicheVivanteSeTrouveParSonNom) {
    auto a = Fiche();
    a->SetName(u"FicheAttente");
    // The lookup ignores case. An empty name finds nothing, and a destroyed form is no longer
    // found.
    EXPECT_EQ(TrouverFicheParNom(u"ficheattente"), a.get());
    EXPECT_EQ(TrouverFicheParNom(u"FicheToast"), nullptr);
    EXPECT_EQ(TrouverFicheParNom(u""), nullptr);
    a.reset();
    EXPECT_EQ(TrouverFicheParNom(u"FicheAttente"), nullptr);
}

TEST_F(Fiches, NotreOrdreDePremierPlan) {
    auto a = Fiche();
    auto b = Fiche();
    // Made last but never shown, so it must not appear as the foremost form at any step below.
    auto cachee = Fiche();
    a->Show();
    b->Show();
    EXPECT_EQ(FormePremierPlan(), b.get());
    a->BringToFront();
    EXPECT_EQ(FormePremierPlan(), a.get());
    a->Hide();
    // Hiding the front form hands its place to the next visible one, not to the hidden form made
    // after it.
    EXPECT_EQ(FormePremierPlan(), b.get());
}

TEST_F(Fiches, PlacementRestaureEtMaximise) {
    auto fiche = Fiche();
    fiche->BorderStyle = bsSizeable;
    fiche->Show();
    const HWND h = fiche->Handle();
    // The rectangle holds edges, not a size: 40,50 to 240,170 is 200 by 120.
    ASSERT_TRUE(SetWindowPlacement(h, {{40, 50, 240, 170}, false}));
    TWindowPlacement p;
    ASSERT_TRUE(GetWindowPlacement(h, p));
    EXPECT_EQ(p.rcNormalPosition, (TRect{40, 50, 240, 170}));
    EXPECT_FALSE(p.Maximise);

    ASSERT_TRUE(SetWindowPlacement(h, {{60, 70, 260, 190}, true}));
    ASSERT_TRUE(PomperJusqua([&] { return fiche->WindowState() == wsMaximized; }));
    ASSERT_TRUE(GetWindowPlacement(h, p));
    EXPECT_TRUE(p.Maximise);
    // While maximised, the normal rectangle is still the one given, not the size on screen;
    // restoring below goes back to it.
    EXPECT_EQ(p.rcNormalPosition, (TRect{60, 70, 260, 190}));

    fiche->SetWindowState(wsNormal);
    ASSERT_TRUE(PomperJusqua([&] { return fiche->WindowState() == wsNormal; }));
    EXPECT_EQ(fiche->BoundsRect(), (TRect{60, 70, 260, 190}));
    EXPECT_FALSE(GetWindowPlacement(0, p));
}

TEST_F(Fiches, ActiverEtDesactiverUneFenetreParSonNumero) {
    auto fiche = Fiche();
    fiche->Show();
    const HWND h = fiche->Handle();
    EXPECT_TRUE(IsWindowVisible(h));
    // The result tells whether the window was disabled before the call, not whether the call
    // worked: false here, then true when it is enabled again.
    EXPECT_FALSE(EnableWindow(h, false));
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_TRUE(fiche->Enabled());  // the property stays: only the window is disabled
    EXPECT_TRUE(EnableWindow(h, true));
    EXPECT_TRUE(IsWindowEnabled(h));
    // From here the handle names nothing, and each call answers false instead of failing.
    fiche.reset();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(EnableWindow(h, true));
}

}  // namespace
}  // namespace vx
