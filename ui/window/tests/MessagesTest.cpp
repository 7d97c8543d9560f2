/*
 * Tests window messages, timers, component ownership and the replaceable beep. The fixture's form
 * carries listening controls that write each private message or timer event into a journal, and
 * errors raised in handlers are collected in a list instead of reaching the application's usual
 * treatment. A test posts or starts something, pumps the event loop, then compares the journal and
 * the errors with what it expects. Sent messages are handled during the call, whereas posted ones
 * and timers wait for the pumping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/messages/Son.h"
#include "ui/window/messages/Timer.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::PomperJusqua;

constexpr std::uint32_t WM_PRIVE = 0x2400;

// Records the private messages and timers it receives; a handler may be
// given for the private message.
class TEcouteur : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> Journal;
    std::function<void(TMessage&)> SurPrive;
    std::function<void(std::uintptr_t)> SurMinuterie;

    // The entry is written before the handler runs, so a handler that throws still leaves its
    // trace. Both kinds of message end here; the others must go to the inherited Dispatch, or the
    // control would lose its normal behaviour.
    void Dispatch(TMessage& M) override {
        if (M.Msg == WM_PRIVE) {
            Journal.push_back("prive " + std::to_string(M.WParam));
            if (SurPrive) SurPrive(M);
            return;
        }
        if (M.Msg == WM_TIMER) {
            Journal.push_back("minuterie " + std::to_string(M.WParam));
            if (SurMinuterie) SurMinuterie(M.WParam);
            return;
        }
        TCustomControl::Dispatch(M);
    }
};

class Messages : public tests::TestFenetres {
protected:
    Messages() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 200, 100);
        // The setter returns the handler it replaces, which lets the fixture put it back after the
        // test.
        ReglerEchange(
            [](TApplication::TTraitementException T) {
                return Application().DefinirTraitementException(std::move(T));
            },
            TApplication::TTraitementException(
                [this](const std::exception_ptr& E) { Erreurs.push_back(MessageDException(E)); }));
    }

    // The form owns the listener, so a test deletes one only to see what its departure does. The
    // window is created at once, so that messages and timers have a target.
    TEcouteur* Ecouteur() {
        auto* e = new TEcouteur(Forme.get());
        e->SetParent(Forme.get());
        e->HandleNeeded();
        return e;
    }

    std::unique_ptr<TForm> Forme;
    std::vector<String> Erreurs;
};

TEST_F(Messages, LesMessagesPostesArriventDansLOrdreApresLeTraitementEnCours) {
    TEcouteur* e = Ecouteur();
    e->SurPrive = [&](TMessage& M) {
        // Only message 0 posts others; without this test each posted message would post three more
        // and the pumping would not end.
        if (M.WParam != 0) return;
        for (WPARAM i = 1; i <= 3; ++i) EXPECT_TRUE(PostMessage(e->Handle(), WM_PRIVE, i, 0));
        e->Journal.push_back("fin du traitement");
    };
    e->Perform(WM_PRIVE, 0, 0);
    // Perform has returned, yet none of the three posted messages has been handled: posting inside
    // a handler does not re-enter it.
    EXPECT_EQ(e->Journal, (std::vector<std::string>{"prive 0", "fin du traitement"}));
    Pomper();
    EXPECT_EQ(e->Journal, (std::vector<std::string>{"prive 0", "fin du traitement", "prive 1",
                                                    "prive 2", "prive 3"}));
}

TEST_F(Messages, UnMessagePosteAUnControleLibereEstPerdu) {
    TEcouteur* mort = Ecouteur();
    TEcouteur* vivant = Ecouteur();
    const HWND h = mort->Handle();
    EXPECT_TRUE(PostMessage(h, WM_PRIVE, 1, 0));
    EXPECT_TRUE(PostMessage(vivant->Handle(), WM_PRIVE, 2, 0));
    // Deleted while its message is still waiting: that message must be dropped without touching
    // the freed control, and the other control's must still arrive.
    delete mort;
    Pomper();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(vivant->Journal, (std::vector<std::string>{"prive 2"}));
    // Too late: refused at once.
    EXPECT_FALSE(PostMessage(h, WM_PRIVE, 3, 0));
    EXPECT_EQ(SendMessage(h, WM_PRIVE, 4, 0), 0);
}

TEST_F(Messages, UnNumeroDeFenetreNeRevitPasApresUneRecreation) {
    TEcouteur* e = Ecouteur();
    const HWND ancien = e->Handle();
    e->RecreateWnd();
    // The new window takes a new number, so whoever kept the old one cannot reach the new window
    // by mistake.
    EXPECT_NE(e->Handle(), ancien);
    EXPECT_FALSE(IsWindow(ancien));
    EXPECT_TRUE(IsWindow(e->Handle()));
    EXPECT_EQ(SendMessage(ancien, WM_PRIVE, 9, 0), 0);
    EXPECT_TRUE(e->Journal.empty());
}

// A control that handles a message before and after the inherited handling.
class TAvantApres : public TEcouteur {
public:
    using TEcouteur::TEcouteur;
    void Dispatch(TMessage& M) override {
        if (M.Msg != WM_PRIVE) return TEcouteur::Dispatch(M);
        Journal.push_back("avant");
        TEcouteur::Dispatch(M);
        Journal.push_back("apres");
        // Set after the inherited call so that nothing overwrites it; this is the value
        // SendMessage returns.
        M.Result = 42;
    }
};

TEST_F(Messages, UnGestionnaireAgitAvantEtApresLHerite) {
    auto* c = new TAvantApres(Forme.get());
    c->SetParent(Forme.get());
    EXPECT_EQ(SendMessage(c->Handle(), WM_PRIVE, 7, 0), 42);
    EXPECT_EQ(c->Journal, (std::vector<std::string>{"avant", "prive 7", "apres"}));
}

TEST_F(Messages, LesNumerosPrivesNeSontPasInterpretesParLesControles) {
    // An unknown number must give 0 and leave the panel as it was: left 1 plus width 30 makes 31,
    // top 2 plus height 40 makes 42.
    for (std::uint32_t numero : {0x0900u, 0x0911u, 0x2401u, 0x3400u}) {
        TPanel* p = new TPanel(Forme.get());
        p->SetParent(Forme.get());
        p->SetBounds(1, 2, 30, 40);
        EXPECT_EQ(p->Perform(numero, 1, 2), 0) << numero;
        EXPECT_EQ(p->BoundsRect(), (TRect{1, 2, 31, 42})) << numero;
        EXPECT_TRUE(p->Visible()) << numero;
    }
}

TEST_F(Messages, MinuteriesDeFenetre) {
    TEcouteur* e = Ecouteur();
    const HWND h = e->Handle();
    EXPECT_EQ(PeriodeMinuterie(h, 3), 0u);
    // SetTimer returns the identifier on success and 0 on failure, as the call without a window
    // shows at the end.
    EXPECT_EQ(SetTimer(h, 3, 5), 3u);
    EXPECT_EQ(PeriodeMinuterie(h, 3), 5u);
    // Waits for two events, since a window timer repeats until it is killed.
    ASSERT_TRUE(PomperJusqua([&] { return e->Journal.size() >= 2; }));
    EXPECT_EQ(e->Journal[0], "minuterie 3");
    EXPECT_TRUE(KillTimer(h, 3));
    EXPECT_EQ(PeriodeMinuterie(h, 3), 0u);
    EXPECT_FALSE(KillTimer(h, 3));
    e->Journal.clear();
    // A condition that is never true turns the wait into a plain 30 ms of pumping, six periods of
    // the killed timer.
    PomperJusqua([] { return false; }, 30);
    EXPECT_TRUE(e->Journal.empty());
    EXPECT_EQ(SetTimer(0, 1, 5), 0u);
}

TEST_F(Messages, UneMinuterieRelanceeAChaqueEvenementNeSonneQuUneFoisApresLaRafale) {
    TEcouteur* e = Ecouteur();
    const HWND h = e->Handle();
    // Killing the timer in its own handler makes it a single shot.
    e->SurMinuterie = [&](std::uintptr_t AId) { KillTimer(h, AId); };
    // Restarted well within its period, again and again: it never fires meanwhile.
    for (int i = 0; i < 20; ++i) {
        // The same identifier restarts the timer and does not add a second one. Twenty rounds of
        // about 5 ms last some 100 ms, twice the period, so a timer that was not restarted would
        // have fired.
        SetTimer(h, 1, 50);
        PomperJusqua([] { return false; }, 5);
    }
    EXPECT_TRUE(e->Journal.empty());
    PomperJusqua([] { return false; }, 150);
    EXPECT_EQ(e->Journal, (std::vector<std::string>{"minuterie 1"}));
}

TEST_F(Messages, LesMinuteriesDUneFenetreDisparueSArretent) {
    TEcouteur* e = Ecouteur();
    const HWND h = e->Handle();
    SetTimer(h, 1, 5);
    delete e;
    // False means that the timer was already gone: deleting the control ended it along with its
    // window.
    EXPECT_FALSE(KillTimer(h, 1));
}

TEST_F(Messages, UneExceptionDansWmTimerVaAHandleExceptionEtLaBouclePoursuit) {
    TEcouteur* e = Ecouteur();
    const HWND h = e->Handle();
    int tours = 0;
    e->SurMinuterie = [&](std::uintptr_t) {
        if (++tours == 1) throw Exception(String(u"panne de minuterie"));
    };
    SetTimer(h, 1, 5);
    // Only the first event throws, so reaching a third shows that the exception neither stopped
    // the timer nor left the loop.
    ASSERT_TRUE(PomperJusqua([&] { return tours >= 3; }));
    // Stopped before the message is posted, so that no later timer event can take its place at the
    // end of the journal.
    KillTimer(h, 1);
    EXPECT_EQ(Erreurs, (std::vector<String>{u"panne de minuterie"}));
    // The loop goes on: a message posted afterwards still arrives.
    PostMessage(h, WM_PRIVE, 5, 0);
    Pomper();
    EXPECT_EQ(e->Journal.back(), "prive 5");
}

TEST_F(Messages, UneExceptionDUnMessagePosteVaAHandleException) {
    TEcouteur* e = Ecouteur();
    // The first of two queued messages throws. The second must still be delivered, and the text of
    // a standard exception must arrive in the error list like any other.
    e->SurPrive = [](TMessage& M) {
        if (M.WParam == 1) throw std::runtime_error("rate");
    };
    PostMessage(e->Handle(), WM_PRIVE, 1, 0);
    PostMessage(e->Handle(), WM_PRIVE, 2, 0);
    Pomper();
    EXPECT_EQ(Erreurs, (std::vector<String>{u"rate"}));
    EXPECT_EQ(e->Journal.back(), "prive 2");
}

TEST_F(Messages, UnAbandonNEstPasUneErreur) {
    TEcouteur* e = Ecouteur();
    // EAbort means a deliberate stop: it ends the handler but is not reported as an error.
    e->SurPrive = [](TMessage&) { throw EAbort(String(u"abandon")); };
    PostMessage(e->Handle(), WM_PRIVE, 1, 0);
    Pomper();
    EXPECT_TRUE(Erreurs.empty());
}

TEST_F(Messages, LeComposantTimer) {
    auto* t = new TTimer(Forme.get());
    int coups = 0;
    t->SetInterval(5);
    t->SetOnTimer([&](TTimer*) {
        if (++coups == 1) throw Exception(String(u"panne du timer"));
    });
    ASSERT_TRUE(PomperJusqua([&] { return coups >= 3; }));
    EXPECT_EQ(Erreurs, (std::vector<String>{u"panne du timer"}));
    t->SetEnabled(false);
    // Taken once the timer is disabled, so one more tick in the next 30 ms would show.
    const int arret = coups;
    PomperJusqua([] { return false; }, 30);
    EXPECT_EQ(coups, arret);
    // Freed by its own handler: no call after that.
    t->SetOnTimer([&](TTimer* ASender) {
        ++coups;
        delete ASender;
    });
    t->SetEnabled(true);
    ASSERT_TRUE(PomperJusqua([&] { return coups == arret + 1; }));
    PomperJusqua([] { return false; }, 30);
    EXPECT_EQ(coups, arret + 1);
}

// Components: ownership and notifications.
class TTemoin : public TComponent {
public:
    // The journal is kept by reference and written to from the destructor, so it must outlive
    // every component that uses it.
    TTemoin(TComponent* AOwner, std::vector<std::string>& AJournal, const char* ANom)
        : TComponent(AOwner), FJournal(AJournal) {
        SetName(Utf8VersUtf16(ANom));
    }
    ~TTemoin() override { FJournal.push_back("libere " + Utf16VersUtf8(Name())); }

protected:
    // The component going is already past its own destructor: only its
    // TComponent part may be read.
    void Notification(TComponent* AComponent, TOperation AOperation) override {
        // Only departures are noted; other operations would add lines the tests do not expect.
        if (AOperation == opRemove)
            FJournal.push_back(Utf16VersUtf8(Name()) + " apprend le depart de " +
                               Utf16VersUtf8(AComponent->Name()));
    }

private:
    std::vector<std::string>& FJournal;
};

TEST(Composants, LesPossedesPartentAvecLeurProprietaireDernierCreePremier) {
    std::vector<std::string> journal;
    auto* proprietaire = new TComponent(nullptr);
    // The pointer is not kept: the owner is the one that frees this component.
    new TTemoin(proprietaire, journal, "a");
    auto* b = new TTemoin(proprietaire, journal, "b");
    new TTemoin(proprietaire, journal, "c");
    delete b;  // leaves its owner's list
    EXPECT_EQ(proprietaire->ComponentCount(), 2);
    delete proprietaire;
    // b went first, by hand, and is not freed twice; the owner then frees the rest from the latest
    // created to the first, c before a.
    EXPECT_EQ(journal, (std::vector<std::string>{"libere b", "libere c", "libere a"}));
}

TEST(Composants, NotificationDeLiberation) {
    std::vector<std::string> journal;
    auto* a = new TTemoin(nullptr, journal, "a");
    auto* b = new TTemoin(nullptr, journal, "b");
    // Asks that a be told when b goes. Neither has an owner, so without this request a would hear
    // nothing.
    a->FreeNotification(b);
    delete b;
    // b's own line comes first because the notice is sent from the base destructor, which runs
    // after b's.
    EXPECT_EQ(journal, (std::vector<std::string>{"libere b", "a apprend le depart de b"}));
    journal.clear();
    auto* c = new TTemoin(nullptr, journal, "c");
    a->FreeNotification(c);
    // Withdraws the request, so the deletion of c leaves only its own line in the journal.
    a->RemoveFreeNotification(c);
    delete c;
    delete a;
    EXPECT_EQ(journal, (std::vector<std::string>{"libere c", "libere a"}));
}

TEST_F(Messages, LeSignalSonorePasseParLeCrochetRemplacable) {
    std::vector<std::uint32_t> entendus;
    ReglerEchange(&DefinirCrochetSon,
                  TCrochetSon([&](std::uint32_t AType) { entendus.push_back(AType); }));
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_TRUE(MessageBeep());
    // Called without an argument, MessageBeep passes MB_OK to the hook.
    EXPECT_EQ(entendus, (std::vector<std::uint32_t>{MB_ICONEXCLAMATION, MB_OK}));

    // An empty hook puts the system's sound back: ours hears nothing more.
    const TCrochetSon notre = DefinirCrochetSon({});
    EXPECT_TRUE(notre);
    EXPECT_TRUE(MessageBeep(MB_ICONHAND));
    EXPECT_EQ(entendus.size(), 2u);
    // What comes back is not empty although an empty hook was given: the system's sound had taken
    // its place, so there is always something to call.
    const TCrochetSon systeme = DefinirCrochetSon(notre);
    EXPECT_TRUE(systeme);
    MessageBeep(MB_ICONHAND);
    EXPECT_EQ(entendus.back(), MB_ICONHAND);
}

}  // namespace
}  // namespace vx
