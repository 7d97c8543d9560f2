/*
 * Sends synthetic Qt key, mouse and wheel events to real widgets and checks which control handlers
 * run, in what order and with what values. The fixtures build a form, the tests add controls and
 * handlers to it, and the handlers append to a shared journal that is compared as a whole. Event
 * times are passed in by hand, so double and triple clicks depend on the numbers in the test and
 * not on the speed of the machine. Controls need a window before they receive events, which is why
 * the tests call HandleNeeded or Show first. Pomper lets pending Qt events run where a result
 * arrives later.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/saisie/FiltreClics.h"
#include "ui/window/saisie/Focus.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Souris;
using tests::Taper;

// Sends a press and, one millisecond later, a release at the same point, in the widget's own
// coordinates. Tests that want separate clicks leave seconds between the instants, since two close
// ones would pair up as a double click.
void Cliquer(QWidget* AWidget, QPoint APoint, std::uint64_t AInstant) {
    Souris(AWidget, QEvent::MouseButtonPress, APoint, AInstant);
    Souris(AWidget, QEvent::MouseButtonRelease, APoint, AInstant + 1);
}

// Gives each test a form of its own, not yet shown, so that a test can set up its controls and
// handlers before any window exists.
class Saisie : public tests::TestFenetres {
protected:
    Saisie() {
        Forme = std::make_unique<TForm>(nullptr);
        // Without a border the client area starts at the form's corner, so child positions can be
        // added directly to the form's position.
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
    }

    template <class T>
    T* Ajouter(TRect ABornes, TWinControl* AParent = nullptr) {
        // The form owns the control, so tests can leave it to the form or delete it early
        // themselves. The rectangle gives edges, not a size: {10, 10, 110, 31} is 100 wide and 21
        // high.
        auto* c = new T(Forme.get());
        c->SetBoundsRect(ABornes);
        c->SetParent(AParent ? AParent : Forme.get());
        return c;
    }

    std::unique_ptr<TForm> Forme;
    // Handlers note their calls here in order. Comparing the whole list catches a call that is
    // missing, repeated or out of place.
    std::vector<std::string> Journal;
};

// Handlers receive the key or character by reference and may change it. Setting the character to 0
// drops it, and setting the key to 0 in OnKeyDown also stops the character that would have
// followed.
TEST_F(Saisie, KeyPressChoisitCeQueRecoitLEdition) {
    struct {
        const char* Cas;
        std::function<void(TEdit&)> Regler;
        QString Attendu;
    } const cas[] = {
        {"sans gestionnaire", [](TEdit&) {}, "a"},
        {"a devient A",
         [](TEdit& E) {
             E.OnKeyPress = [](TControl*, Char& K) {
                 if (K == u'a') K = u'A';
             };
         },
         "A"},
        {"caractere annule", [](TEdit& E) { E.OnKeyPress = [](TControl*, Char& K) { K = 0; }; },
         ""},
        {"touche annulee",
         [](TEdit& E) { E.OnKeyDown = [](TControl*, WORD& K, TShiftState) { K = 0; }; }, ""},
    };
    for (const auto& c : cas) {
        auto* edition = Ajouter<TEdit>({10, 10, 110, 31});
        c.Regler(*edition);
        edition->HandleNeeded();
        Taper(edition->Widget(), Qt::Key_A, "a");
        // The native line edit and the control are both read, so the two copies of the text must
        // agree.
        EXPECT_EQ(static_cast<QLineEdit*>(edition->Widget())->text(), c.Attendu) << c.Cas;
        EXPECT_EQ(edition->Text(), c.Attendu.toStdU16String()) << c.Cas;
        // A fresh edit is made for each case, so no text or handler is carried into the next one.
        delete edition;
    }
}

TEST_F(Saisie, UnRetourArriereDeKeyPressEfface) {
    auto* edition = Ajouter<TEdit>({10, 10, 110, 31});
    edition->SetText(u"xy");
    edition->HandleNeeded();
    // The caret goes after the y, since a backspace at the start would have nothing to remove.
    static_cast<QLineEdit*>(edition->Widget())->setCursorPosition(2);
    edition->OnKeyPress = [](TControl*, Char& K) {
        // The replacement is carried out as an editing key and not inserted as a character: "xy"
        // becomes "x".
        if (K == u'-') K = u'\b';
    };
    Taper(edition->Widget(), Qt::Key_Minus, "-");
    EXPECT_EQ(edition->Text(), u"x");
}

TEST_F(Saisie, LaFicheVoitLesTouchesAvantLeControleAvecKeyPreview) {
    auto* edition = Ajouter<TEdit>({10, 10, 110, 31});
    Forme->KeyPreview = true;
    Forme->OnKeyDown = [&](TControl*, WORD& K, TShiftState) {
        Journal.push_back("fiche " + std::to_string(K));
        // Clearing the key in the form ends its journey. The edit gets neither the key-down nor
        // the character, so the journal has no "edition 66" and the text stays "a".
        if (K == 'B') K = 0;
    };
    edition->OnKeyDown = [&](TControl*, WORD& K, TShiftState) {
        Journal.push_back("edition " + std::to_string(K));
    };
    edition->HandleNeeded();
    Taper(edition->Widget(), Qt::Key_A, "a");
    Taper(edition->Widget(), Qt::Key_B, "b");
    EXPECT_EQ(Journal, (std::vector<std::string>{"fiche 65", "edition 65", "fiche 66"}));
    EXPECT_EQ(edition->Text(), u"a");
}

TEST_F(Saisie, UnRaccourciDeLaFicheArreteLaToucheAvantToutLeMonde) {
    auto* edition = Ajouter<TEdit>({10, 10, 110, 31});
    Forme->KeyPreview = true;
    Forme->OnShortCut = [&](WORD AKey, TShiftState AShift, bool& ATraite) {
        Journal.push_back("raccourci " + std::to_string(AKey));
        // Setting ATraite ends the handling of the key. Ctrl+S therefore leaves just "raccourci
        // 83", while a plain A is declined here and goes on to the form and then to the edit.
        ATraite = AKey == 'S' && AShift == ssCtrl;
    };
    Forme->OnKeyDown = [&](TControl*, WORD& K, TShiftState) {
        Journal.push_back("fiche " + std::to_string(K));
    };
    edition->OnKeyDown = [&](TControl*, WORD& K, TShiftState) {
        Journal.push_back("edition " + std::to_string(K));
    };
    edition->HandleNeeded();
    // The text sent along is the control character that Ctrl+S produces. The final check on the
    // text shows that it was not inserted.
    Taper(edition->Widget(), Qt::Key_S, "\x13", Qt::ControlModifier);
    Taper(edition->Widget(), Qt::Key_A, "a");
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"raccourci 83", "raccourci 65", "fiche 65", "edition 65"}));
    EXPECT_EQ(edition->Text(), u"a");
}

TEST_F(Saisie, TabulationVersLeSuivantQuiPrendLeFocus) {
    auto* e1 = Ajouter<TEdit>({0, 0, 50, 20});
    auto* e2 = Ajouter<TEdit>({0, 30, 50, 50});
    auto* e3 = Ajouter<TEdit>({0, 60, 50, 80});
    auto* e4 = Ajouter<TEdit>({0, 90, 50, 110});
    // Two different reasons to be passed over: e2 is enabled but is not a tab stop, and e3 is a
    // tab stop but is disabled. Tab from e1 must land on e4, whose tab order is 3.
    e2->TabStop = false;
    e3->SetEnabled(false);
    for (TEdit* e : {e1, e4}) {
        e->OnEnter = [&](TControl* S) {
            Journal.push_back("entre " + std::to_string(static_cast<TEdit*>(S)->TabOrder()));
        };
        e->OnExit = [&](TControl* S) {
            Journal.push_back("sort " + std::to_string(static_cast<TEdit*>(S)->TabOrder()));
        };
    }
    Forme->Show();
    // Showing the form already gives the focus to the first tab stop. Asking for it again must not
    // enter e1 twice, hence the single "entre 0" in the journal.
    e1->SetFocus();
    EXPECT_EQ(Forme->ActiveControl(), e1);
    Taper(e1->Widget(), Qt::Key_Tab, "\t");
    EXPECT_EQ(Forme->ActiveControl(), e4);
    EXPECT_EQ(Journal, (std::vector<std::string>{"entre 0", "sort 0", "entre 3"}));
    // Shift+Tab comes back, wrapping past the start.
    Taper(e4->Widget(), Qt::Key_Backtab, "", Qt::ShiftModifier);
    EXPECT_EQ(Forme->ActiveControl(), e1);
    // The Tab key moved the focus and was not typed into the field as a character.
    EXPECT_EQ(e1->Text(), u"");
}

// An OnExit that takes the focus back keeps it, whether the user tabbed
// away or the code moved the focus; and it runs once.
TEST_F(Saisie, UnOnExitQuiReprendLeFocusLeGarde) {
    auto* champ = Ajouter<TEdit>({0, 0, 50, 20});
    auto* suivant = Ajouter<TEdit>({0, 30, 50, 50});
    int sorties = 0;
    champ->OnExit = [&](TControl*) {
        ++sorties;
        // The focus is taken back from inside the very notification that announces its loss. The
        // counter shows that this does not start a second exit.
        champ->SetFocus();
    };
    Forme->Show();
    champ->SetFocus();
    // The field still has the focus after the first pass, so the second can start from the same
    // state and just reset the counter.
    for (const char* cas : {"tab", "code"}) {
        sorties = 0;
        if (std::string(cas) == "tab")
            Taper(champ->Widget(), Qt::Key_Tab, "\t");
        else
            suivant->SetFocus();
        // Queued focus events are run before checking, so that a late change of focus would be
        // seen.
        Pomper();
        EXPECT_EQ(sorties, 1) << cas;
        EXPECT_EQ(Forme->ActiveControl(), champ) << cas;
        EXPECT_TRUE(champ->Focused()) << cas;
    }
}

// The control the focus was going to was never entered: it is not told
// it is left when the focus comes back, so that two fields refusing their
// texts cannot take the focus from each other.
TEST_F(Saisie, UnControleJamaisEntreNEstPasQuitte) {
    auto* champ = Ajouter<TEdit>({0, 0, 50, 20});
    auto* suivant = Ajouter<TEdit>({0, 30, 50, 50});
    int sortiesChamp = 0;
    champ->OnExit = [&](TControl*) {
        ++sortiesChamp;
        champ->SetFocus();
    };
    suivant->OnEnter = [&](TControl*) { Journal.push_back("entre suivant"); };
    suivant->OnExit = [&](TControl*) { Journal.push_back("sort suivant"); };
    Forme->Show();
    champ->SetFocus();
    Taper(champ->Widget(), Qt::Key_Tab, "\t");
    Pomper();
    EXPECT_EQ(sortiesChamp, 1);
    // Neither entry nor exit is reported for the second field, although the focus was on its way
    // to it.
    EXPECT_EQ(Journal, std::vector<std::string>{});
    EXPECT_EQ(Forme->ActiveControl(), champ);
    EXPECT_TRUE(champ->Focused());
    // Once it lets the focus go, the next one is entered and left as usual.
    champ->OnExit = nullptr;
    suivant->SetFocus();
    Pomper();
    EXPECT_EQ(Journal, std::vector<std::string>{"entre suivant"});
    // The second field was really entered this time, so leaving it is reported. The first one no
    // longer has an exit handler and logs nothing.
    champ->SetFocus();
    Pomper();
    EXPECT_EQ(Journal, (std::vector<std::string>{"entre suivant", "sort suivant"}));
}

TEST_F(Saisie, UneFicheMontreeDonneLeFocusASonControleActifOuAuPremierArret) {
    // A panel is not a tab stop, so although it comes first the form must pass it over and
    // activate the first edit.
    auto* sansArret = Ajouter<TPanel>({0, 0, 50, 20});
    auto* premier = Ajouter<TEdit>({0, 30, 50, 50});
    auto* second = Ajouter<TEdit>({0, 60, 50, 80});
    (void)sansArret;
    Forme->Show();
    EXPECT_EQ(Forme->ActiveControl(), premier);
    Forme->Hide();
    // Choosing the active control is allowed while the form is hidden, unlike SetFocus, which
    // throws then. The choice takes effect at the next Show.
    Forme->SetActiveControl(second);
    Forme->Show();
    EXPECT_EQ(Forme->ActiveControl(), second);
    // Qt's own idea of the focus is compared too, since the form's record could change without the
    // widget following.
    EXPECT_EQ(Forme->Widget()->focusWidget(), second->Widget());
}

// An edit and a panel that note the notifications they receive.
class TEditionTemoin : public TEdit {
public:
    TEditionTemoin(TComponent* AOwner, std::vector<std::string>& AJournal, std::string ANom)
        : TEdit(AOwner), FJournal(AJournal), FNom(std::move(ANom)) {}

protected:
    void Dispatch(TMessage& M) override {
        // The notification code is in the high word of WParam. The message is noted first and then
        // passed to the base class, so the edit still behaves as usual.
        if (M.Msg == CN_COMMAND)
            FJournal.push_back(FNom + " CN_COMMAND " + std::to_string(HiWord(M.WParam)));
        TEdit::Dispatch(M);
    }

private:
    std::vector<std::string>& FJournal;
    std::string FNom;
};

// Notes the WM_COMMAND messages its children send, with both parameters raw. Passing them on to
// TPanel matters: that is what sends them back to the child as CN_COMMAND.
class TPanneauTemoin : public TPanel {
public:
    TPanneauTemoin(TComponent* AOwner, std::vector<std::pair<WPARAM, LPARAM>>& ACommandes)
        : TPanel(AOwner), FCommandes(ACommandes) {}

protected:
    void Dispatch(TMessage& M) override {
        if (M.Msg == WM_COMMAND) FCommandes.emplace_back(M.WParam, M.LParam);
        TPanel::Dispatch(M);
    }

private:
    std::vector<std::pair<WPARAM, LPARAM>>& FCommandes;
};

TEST_F(Saisie, UneEditionQuitteePreventSonParent) {
    std::vector<std::pair<WPARAM, LPARAM>> commandes;
    auto* panneau = new TPanneauTemoin(Forme.get(), commandes);
    panneau->SetBoundsRect({0, 0, 200, 100});
    panneau->SetParent(Forme.get());
    auto* a = new TEditionTemoin(Forme.get(), Journal, "a");
    a->SetBoundsRect({0, 0, 50, 20});
    a->SetParent(panneau);
    auto* b = new TEditionTemoin(Forme.get(), Journal, "b");
    b->SetBoundsRect({0, 30, 50, 50});
    b->SetParent(panneau);
    Forme->Show();
    a->SetFocus();
    // Focus may arrive after the call returns, so the test waits for it. Without the wait, the
    // check that no command was sent could pass too early.
    ASSERT_TRUE(tests::PomperJusqua([&] { return a->Focused(); }));
    EXPECT_TRUE(commandes.empty());  // entering says nothing
    b->SetFocus();
    ASSERT_TRUE(tests::PomperJusqua([&] { return b->Focused(); }));
    ASSERT_EQ(commandes.size(), 1u);
    EXPECT_EQ(HiWord(static_cast<std::intptr_t>(commandes[0].first)), EN_KILLFOCUS);
    // LParam identifies the edit that was left, not the one being entered.
    EXPECT_EQ(commandes[0].second, static_cast<LPARAM>(a->Handle()));
    // The parent hands the notification back to the edit that was left.
    EXPECT_EQ(Journal, (std::vector<std::string>{"a CN_COMMAND " + std::to_string(EN_KILLFOCUS)}));
    a->SetFocus();
    ASSERT_TRUE(tests::PomperJusqua([&] { return a->Focused(); }));
    // The way back gives exactly one more command, this time about b.
    ASSERT_EQ(commandes.size(), 2u);
    EXPECT_EQ(commandes[1].second, static_cast<LPARAM>(b->Handle()));
}

// The edit itself stays visible and enabled throughout. Its answer changes with its ancestors: a
// form not shown, a disabled panel or a hidden panel is enough to refuse the focus.
TEST_F(Saisie, LeFocusRefuseAUnControleCacheOuDesactive) {
    auto* panneau = Ajouter<TPanel>({0, 0, 100, 100});
    auto* edition = Ajouter<TEdit>({0, 0, 50, 20}, panneau);
    EXPECT_FALSE(edition->CanFocus());  // the form is not shown
    EXPECT_THROW(edition->SetFocus(), EInvalidOperation);
    Forme->Show();
    EXPECT_TRUE(edition->CanFocus());
    panneau->SetEnabled(false);
    EXPECT_FALSE(edition->CanFocus());
    panneau->SetEnabled(true);
    panneau->Hide();
    EXPECT_FALSE(edition->CanFocus());
}

// The counterpart of SetFocus for callers that can't be sure of the control: it reports a refusal
// by returning false instead of throwing.
TEST_F(Saisie, EssayerDonnerFocusNeLeveJamais) {
    auto* visible = Ajouter<TEdit>({0, 0, 50, 20});
    auto* cachee = Ajouter<TEdit>({0, 30, 50, 50});
    auto* desactivee = Ajouter<TEdit>({0, 60, 50, 80});
    // This edit has an owner but no parent, so it has no place in the form and cannot take the
    // focus.
    auto* sansFenetre = new TEdit(Forme.get());
    cachee->Hide();
    desactivee->SetEnabled(false);
    Forme->Show();
    EXPECT_FALSE(EssayerDonnerFocus(nullptr));
    EXPECT_FALSE(EssayerDonnerFocus(sansFenetre));
    EXPECT_FALSE(EssayerDonnerFocus(cachee));
    EXPECT_FALSE(EssayerDonnerFocus(desactivee));
    // A refusal must also leave the form's active control alone, and not record a control that
    // can't hold the focus.
    EXPECT_NE(Forme->ActiveControl(), cachee);
    EXPECT_TRUE(EssayerDonnerFocus(visible));
    EXPECT_EQ(Forme->ActiveControl(), visible);
}

// The deepest window under the point wins. The panel starts at (110, 110) on screen and the edit
// covers 130 to 170 across, so (115, 115) finds the panel and (135, 135) the edit. A point outside
// the form gives 0.
TEST_F(Saisie, LaFenetreSousUnPoint) {
    Forme->SetBounds(100, 100, 300, 200);
    auto* panneau = Ajouter<TPanel>({10, 10, 110, 60});
    auto* edition = Ajouter<TEdit>({20, 20, 60, 40}, panneau);
    Forme->Show();
    // The form's new place on the screen must have taken effect before points are looked up.
    Pomper();
    EXPECT_EQ(WindowFromPoint({100 + 15, 100 + 15}), panneau->Handle());
    EXPECT_EQ(WindowFromPoint({100 + 10 + 25, 100 + 10 + 25}), edition->Handle());
    EXPECT_EQ(WindowFromPoint({100 + 200, 100 + 150}), Forme->Handle());
    EXPECT_EQ(WindowFromPoint({5, 5}), 0u);
}

TEST_F(Saisie, UnBoutonEnfonceLeResteJusquASaRelache) {
    auto* panneau = Ajouter<TPanel>({10, 10, 110, 60});
    Forme->Show();
    Pomper();
    QWidget* w = panneau->Widget();
    // An event with the button it is about and those held after it.
    auto envoyer = [w](QEvent::Type AType, Qt::MouseButton ABouton, Qt::MouseButtons ATenus) {
        QMouseEvent e(AType, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)), ABouton, ATenus,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    EXPECT_FALSE(BoutonSourisEnfonce(mbLeft));
    envoyer(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(BoutonSourisEnfonce(mbLeft));
    EXPECT_FALSE(BoutonSourisEnfonce(mbRight));
    envoyer(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(BoutonSourisEnfonce(mbRight));
    // The left button goes up while the right one stays down, so the state must be kept per button
    // and not as a single flag.
    envoyer(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton);
    EXPECT_FALSE(BoutonSourisEnfonce(mbLeft));
    EXPECT_TRUE(BoutonSourisEnfonce(mbRight)) << "the other one is still held";
    envoyer(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(BoutonSourisEnfonce(mbRight));
    // The control that got the press is gone: its release will not come.
    envoyer(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(BoutonSourisEnfonce(mbLeft));
    // Deleting the control has to clear the state, or the button would look held until some later
    // click.
    delete panneau;
    EXPECT_FALSE(BoutonSourisEnfonce(mbLeft));
}

// The focus is in the edit, and neither button is touched. The form turns Enter into a click on
// the Default button and Escape into a click on the Cancel one.
TEST_F(Saisie, EntreeEtEchapPassentAuxBoutonsParDefautEtAnnuler) {
    auto* edition = Ajouter<TEdit>({0, 0, 50, 20});
    auto* ok = Ajouter<TButton>({0, 30, 75, 55});
    auto* annuler = Ajouter<TButton>({80, 30, 155, 55});
    ok->Default = true;
    annuler->Cancel = true;
    ok->OnClick = [&](TControl*) { Journal.push_back("ok"); };
    annuler->OnClick = [&](TControl*) { Journal.push_back("annuler"); };
    edition->HandleNeeded();
    Taper(edition->Widget(), Qt::Key_Return, "\r");
    Taper(edition->Widget(), Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Journal, (std::vector<std::string>{"ok", "annuler"}));
}

class Souris_ : public Saisie {
protected:
    // Makes a 100 by 100 panel whose handlers log what they get, then shows the form. An entry
    // such as "down 0 double 20,20" gives the button, the double-click flag if set and the
    // position; 0 is the left button.
    TPanel* Cible() {
        auto* p = Ajouter<TPanel>({10, 10, 110, 110});
        p->OnMouseDown = [&](TControl*, TMouseButton B, TShiftState S, int X, int Y) {
            Journal.push_back("down " + std::to_string(B) + (S & ssDouble ? " double " : " ") +
                              std::to_string(X) + "," + std::to_string(Y));
        };
        p->OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int, int) {
            Journal.push_back("up");
        };
        p->OnClick = [&](TControl*) { Journal.push_back("click"); };
        p->OnDblClick = [&](TControl*) { Journal.push_back("dblclick"); };
        Forme->Show();
        return p;
    }
};

TEST_F(Souris_, UnClicDonneDownUpClick) {
    TPanel* p = Cible();
    Cliquer(p->Widget(), {5, 6}, 1000);
    // The position is relative to the panel, and the click comes after the release.
    EXPECT_EQ(Journal, (std::vector<std::string>{"down 0 5,6", "up", "click"}));
}

TEST_F(Souris_, UnBoutonLibereParSonPropreClic) {
    auto* bouton = Ajouter<TButton>({0, 0, 75, 25});
    bool libere = false;
    bouton->OnClick = [&](TControl* S) {
        // The control is destroyed inside its own handler, while the release event is still being
        // delivered to its widget. The control leaves the form at once, but the widget has to last
        // until that event is over.
        delete S;
        libere = true;
    };
    Forme->Show();
    // A QPointer becomes null when its widget is destroyed, so it can be tested after the button
    // is gone.
    QPointer<QWidget> widget = bouton->Widget();
    Cliquer(widget, {10, 10}, 1000);
    EXPECT_TRUE(libere);
    EXPECT_EQ(Forme->ControlCount(), 0);
    Pomper();  // its window goes after the event that freed it
    EXPECT_TRUE(widget.isNull());
}

TEST_F(Souris_, UnRelachementHorsDuControleNeCliquePas) {
    TPanel* p = Cible();
    Souris(p->Widget(), QEvent::MouseButtonPress, {5, 5}, 1000);
    // The panel is 100 wide, so x = 150 is outside. It still gets the release because it got the
    // press, but no click follows.
    Souris(p->Widget(), QEvent::MouseButtonRelease, {150, 5}, 1001);
    EXPECT_EQ(Journal, (std::vector<std::string>{"down 0 5,5", "up"}));
}

// What a window system sends for a quick double click: press, release,
// then the second press as a double click, and its release.
TEST_F(Souris_, LeDoubleClicDuSystemeEstUnSecondAppui) {
    TPanel* p = Cible();
    Cliquer(p->Widget(), {20, 20}, 10000);
    // Qt sends this event in place of the second press, so the code has to produce from it both
    // the double click and the mouse-down with the double flag. No second "click" is logged.
    Souris(p->Widget(), QEvent::MouseButtonDblClick, {20, 20}, 10200);
    Souris(p->Widget(), QEvent::MouseButtonRelease, {20, 20}, 10201);
    EXPECT_EQ(Journal, (std::vector<std::string>{"down 0 20,20", "up", "click", "dblclick",
                                                 "down 0 double 20,20", "up"}));
}

// The delay runs from press to press and its limit is included: 500 ms still pairs, 501 does not.
// The second press may be up to 2 pixels away on either axis, so (22, 18) counts and (23, 20) does
// not.
TEST_F(Souris_, DoubleClicSelonLeDelaiEtLeRectangle) {
    struct {
        const char* Cas;
        std::uint64_t Ecart;
        QPoint Second;
        bool Double;
    } const cas[] = {
        {"dans le delai", 300, {20, 20}, true},
        {"a la limite du delai", 500, {20, 20}, true},
        {"trop tard", 501, {20, 20}, false},
        {"deux pixels plus loin", 100, {22, 18}, true},
        {"trois pixels plus loin", 100, {23, 20}, false},
    };
    // Cases start 10 seconds apart, so the last click of one can't pair with the first click of
    // the next.
    std::uint64_t t = 10000;
    for (const auto& c : cas) {
        TPanel* p = Cible();
        Journal.clear();
        Cliquer(p->Widget(), {20, 20}, t);
        Cliquer(p->Widget(), c.Second, t + c.Ecart);
        const bool dbl = std::find(Journal.begin(), Journal.end(), "dblclick") != Journal.end();
        EXPECT_EQ(dbl, c.Double) << c.Cas;
        if (c.Double) {
            // The first click fills entries 0 to 2 with down, up and click. Entry 3 being the
            // double click shows that it comes before the second mouse-down.
            EXPECT_EQ(Journal[3], "dblclick") << c.Cas;
        }
        t += 10000;
        delete p;
    }
}

TEST_F(Souris_, UnTroisiemeAppuiRecommence) {
    TPanel* p = Cible();
    Cliquer(p->Widget(), {20, 20}, 1000);
    Cliquer(p->Widget(), {20, 20}, 1100);
    // Clearing the journal leaves just the third click to compare.
    Journal.clear();
    // This press is 100 ms after the second one, well within the delay, yet it counts as a first
    // press: a plain down and a click, with no new double click.
    Cliquer(p->Widget(), {20, 20}, 1200);
    EXPECT_EQ(Journal, (std::vector<std::string>{"down 0 20,20", "up", "click"}));
}

TEST_F(Souris_, UnTroisiemeAppuiRapideEstUnTripleClic) {
    struct {
        const char* Cas;
        std::uint64_t Ecart;  // after the double click
        Qt::MouseButton Bouton;
        bool Triple;
    } const cas[] = {
        {"aussitot", 100, Qt::LeftButton, true},
        {"a la limite du delai", 500, Qt::LeftButton, true},
        {"trop tard", 501, Qt::LeftButton, false},
        {"bouton droit", 100, Qt::RightButton, false},
    };
    std::uint64_t t = 10000;
    for (const auto& c : cas) {
        TPanel* p = Cible();
        std::vector<bool> triples;
        // This replaces the logging handler set by Cible and keeps one flag per press.
        p->OnMouseDown = [&](TControl*, TMouseButton, TShiftState S, int, int) {
            triples.push_back((S & ssTriple) != 0);
        };
        Cliquer(p->Widget(), {20, 20}, t);
        Cliquer(p->Widget(), {20, 20}, t + 100);
        // The delay for the third press is counted from the second one, at t + 100. A gap of 500
        // still makes a triple and 501 does not, and a press of another button breaks the series.
        Souris(p->Widget(), QEvent::MouseButtonPress, {20, 20}, t + 100 + c.Ecart, c.Bouton);
        Souris(p->Widget(), QEvent::MouseButtonRelease, {20, 20}, t + 101 + c.Ecart, c.Bouton);
        // A fourth quick press is an ordinary one again.
        Cliquer(p->Widget(), {20, 20}, t + 150 + c.Ecart);
        // The four entries are the first press, the double, the press under test and the fourth.
        // After the late third press the fourth can be its double, but not a triple.
        EXPECT_EQ(triples, (std::vector<bool>{false, false, c.Triple, false})) << c.Cas;
        t += 10000;
        delete p;
    }
}

TEST_F(Souris_, UnTripleClicNeSeFaitQueSurLeMemeControle) {
    TPanel* p = Cible();
    auto* autre = Ajouter<TPanel>({150, 10, 250, 110});
    bool triple = false;
    autre->OnMouseDown = [&](TControl*, TMouseButton, TShiftState S, int, int) {
        triple = (S & ssTriple) != 0;
    };
    Cliquer(p->Widget(), {20, 20}, 1000);
    Cliquer(p->Widget(), {20, 20}, 1100);
    // Quick enough to be the third press, but it lands on another control, where the count starts
    // afresh.
    Cliquer(autre->Widget(), {20, 20}, 1200);
    EXPECT_FALSE(triple);
}

// A child without a window, painted and fed by its parent.
class TPastille : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override {
        Canvas()->Brush.Color = clRed;
        // The rectangle starts at (0, 0), so the canvas must already be shifted to the control's
        // place inside its parent.
        Canvas()->FillRect({0, 0, Width(), Height()});
    }
};

TEST_F(Souris_, UnControleSansFenetreRecoitLaSourisEtSePeintChezSonParent) {
    auto* parent = Ajouter<TPanel>({0, 0, 200, 200});
    parent->SetColor(clWhite);
    auto* pastille = new TPastille(Forme.get());
    pastille->SetBounds(50, 60, 20, 10);
    pastille->SetParent(parent);
    pastille->OnMouseDown = [&](TControl*, TMouseButton, TShiftState, int X, int Y) {
        Journal.push_back("pastille " + std::to_string(X) + "," + std::to_string(Y));
    };
    pastille->OnClick = [&](TControl*) { Journal.push_back("click pastille"); };
    parent->OnClick = [&](TControl*) { Journal.push_back("click parent"); };
    Forme->Show();
    // The event goes to the parent's widget, since the child has none. The point is moved into the
    // child's coordinates: 53 - 50 = 3 and 64 - 60 = 4. The parent gets no click for it.
    Cliquer(parent->Widget(), {53, 64}, 1000);
    Cliquer(parent->Widget(), {10, 10}, 5000);
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"pastille 3,4", "click pastille", "click parent"}));
    const QImage image = parent->Widget()->grab().toImage();
    // The child covers x from 50 to 69 and y from 60 to 69. The first pixel is inside it, and the
    // second, 5 pixels left of its edge, must keep the parent's white.
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(55, 65)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(45, 65)), clWhite);
}

// Qt sees one widget here, so it can't report moves between parent and child. Enter and leave have
// to be worked out from the control under each mouse move, and going into the child counts as
// leaving the parent.
TEST_F(Souris_, EntreeEtSortieSuiventLeControleSousLePointeur) {
    auto* parent = Ajouter<TPanel>({0, 0, 200, 200});
    auto* pastille = new TPastille(Forme.get());
    pastille->SetBounds(50, 50, 20, 20);
    pastille->SetParent(parent);
    for (TControl* c : {static_cast<TControl*>(parent), static_cast<TControl*>(pastille)}) {
        const std::string nom = c == parent ? "parent" : "pastille";
        // The name is captured by value, as it is local to the loop pass and the handler runs long
        // after.
        c->OnMouseEnter = [&, nom](TControl*) { Journal.push_back("entre " + nom); };
        c->OnMouseLeave = [&, nom](TControl*) { Journal.push_back("sort " + nom); };
    }
    Forme->Show();
    Souris(parent->Widget(), QEvent::MouseMove, {10, 10}, 1000, Qt::NoButton);
    Souris(parent->Widget(), QEvent::MouseMove, {55, 55}, 1010, Qt::NoButton);
    // A move inside the same control adds nothing to the journal.
    Souris(parent->Widget(), QEvent::MouseMove, {56, 56}, 1020, Qt::NoButton);
    Souris(parent->Widget(), QEvent::MouseMove, {100, 100}, 1030, Qt::NoButton);
    EXPECT_EQ(Journal, (std::vector<std::string>{"entre parent", "sort parent", "entre pastille",
                                                 "sort pastille", "entre parent"}));
}

// A control that shows a splitter cursor on its left 10 pixels.
class TZones : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void Dispatch(TMessage& M) override {
        // The low word of LParam is the hit-test result, so the frame keeps its usual cursor. The
        // message has no position, which is why the pointer is read and converted to client
        // coordinates.
        if (M.Msg == WM_SETCURSOR && LoWord(M.LParam) == HTCLIENT &&
            ScreenToClient(PointSouris()).X < 10) {
            Widget()->setCursor(CurseurQt(crHSplit));
            // A non-zero result says the cursor has been set. Returning here also keeps the base
            // class from putting its own cursor back.
            M.Result = 1;
            return;
        }
        TCustomControl::Dispatch(M);
    }
};

TEST_F(Souris_, LeCurseurSuitLeControleEtLaZoneSousLePointeur) {
    auto* parent = Ajouter<TPanel>({0, 0, 200, 200});
    parent->Cursor = crHandPoint;
    auto* pastille = new TPastille(Forme.get());
    pastille->SetBounds(50, 50, 20, 20);
    pastille->SetParent(parent);
    pastille->Cursor = crCross;
    auto* zones = Ajouter<TZones>({0, 0, 100, 20}, parent);
    auto* edition = Ajouter<TEdit>({0, 100, 100, 120}, parent);
    Forme->Show();
    auto forme = [](QWidget* W) { return W->cursor().shape(); };
    Souris(parent->Widget(), QEvent::MouseMove, {10, 150}, 1000, Qt::NoButton);
    EXPECT_EQ(forme(parent->Widget()), Qt::PointingHandCursor);
    Souris(parent->Widget(), QEvent::MouseMove, {55, 55}, 1010, Qt::NoButton);
    // The child has no widget, so its cursor has to be shown on the parent's.
    EXPECT_EQ(forme(parent->Widget()), Qt::CrossCursor);
    Souris(zones->Widget(), QEvent::MouseMove, {5, 5}, 1020, Qt::NoButton);
    EXPECT_EQ(forme(zones->Widget()), Qt::SplitHCursor);
    Souris(zones->Widget(), QEvent::MouseMove, {50, 5}, 1030, Qt::NoButton);
    EXPECT_EQ(forme(zones->Widget()), Qt::ArrowCursor);  // not the parent's hand
    Souris(edition->Widget(), QEvent::MouseMove, {50, 5}, 1040, Qt::NoButton);
    EXPECT_EQ(forme(edition->Widget()), Qt::IBeamCursor);  // the native edit's own
}

// The press captures the mouse for the child, so later events go to it even outside its bounds,
// with positions that may be negative: 150 - 50 = 100 and 20 - 50 = -30. The parent sees no move,
// and a release outside gives no click.
TEST_F(Souris_, LaCaptureGardeLaSourisAuControleEnfonce) {
    auto* parent = Ajouter<TPanel>({0, 0, 200, 200});
    auto* pastille = new TPastille(Forme.get());
    pastille->SetBounds(50, 50, 20, 20);
    pastille->SetParent(parent);
    pastille->OnMouseMove = [&](TControl*, TShiftState S, int X, int Y) {
        Journal.push_back("move " + std::to_string(X) + "," + std::to_string(Y) +
                          (S & ssLeft ? " gauche" : ""));
    };
    pastille->OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int X, int Y) {
        Journal.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
    };
    pastille->OnClick = [&](TControl*) { Journal.push_back("click"); };
    parent->OnMouseMove = [&](TControl*, TShiftState, int, int) {
        Journal.push_back("move parent");
    };
    Forme->Show();
    Souris(parent->Widget(), QEvent::MouseButtonPress, {55, 55}, 1000);
    EXPECT_EQ(ControleCapture(), pastille);
    Souris(parent->Widget(), QEvent::MouseMove, {150, 20}, 1010);
    Souris(parent->Widget(), QEvent::MouseButtonRelease, {150, 20}, 1020);
    // The release ends the capture.
    EXPECT_EQ(ControleCapture(), nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string>{"move 100,-30 gauche", "up 100,-30"}));
}

// A control with a 5-pixel frame whose top band answers as a caption.
class TAvecCadre : public TCustomControl {
public:
    TAvecCadre(TComponent* AOwner, std::vector<std::string>& AJournal)
        : TCustomControl(AOwner), FJournal(AJournal) {}
    void Dispatch(TMessage& M) override {
        switch (M.Msg) {
            case WM_NCCALCSIZE: {
                // LParam is the address of the window rectangle, which is changed in place into
                // the client rectangle. Taking 5 from each side is what creates the frame.
                auto* r = reinterpret_cast<TRect*>(M.LParam);
                *r = {r->Left + 5, r->Top + 5, r->Right - 5, r->Bottom - 5};
                return;
            }
            case WM_NCHITTEST: {
                // The base class answers first, then the result is adjusted: a border hit above
                // the client area, where y is negative, becomes a caption. The other sides stay
                // borders.
                TCustomControl::Dispatch(M);
                const TPoint p = ScreenToClient({LoWord(M.LParam), HiWord(M.LParam)});
                if (M.Result == HTBORDER && p.Y < 0) M.Result = HTCAPTION;
                return;
            }
            case WM_NCLBUTTONDOWN:
            case WM_NCLBUTTONUP: {
                const TPoint p = ScreenToClient({LoWord(M.LParam), HiWord(M.LParam)});
                // WParam holds the hit-test code that the previous case returned, so the journal
                // shows both the code and the position.
                FJournal.push_back(std::string(M.Msg == WM_NCLBUTTONDOWN ? "nc down " : "nc up ") +
                                   std::to_string(M.WParam) + " " + std::to_string(p.X) + "," +
                                   std::to_string(p.Y));
                return;
            }
            default:
                TCustomControl::Dispatch(M);
        }
    }

private:
    std::vector<std::string>& FJournal;
};

TEST_F(Souris_, UnAppuiDansLeCadreArriveCommeNonClient) {
    auto* c = new TAvecCadre(Forme.get(), Journal);
    c->SetBounds(10, 10, 100, 60);
    c->SetParent(Forme.get());
    c->OnMouseDown = [&](TControl*, TMouseButton, TShiftState, int X, int Y) {
        Journal.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
    };
    Forme->Show();
    // Client coordinates start 5 pixels in, so (50, 2) is logged as (45, -3) with the caption code
    // 2, and (98, 30) as (93, 25) with the border code 18. The point (5, 5) is already client area
    // and gives an ordinary mouse-down at (0, 0).
    Cliquer(c->Widget(), {50, 2}, 1000);   // top band
    Cliquer(c->Widget(), {98, 30}, 5000);  // right side
    Cliquer(c->Widget(), {5, 5}, 9000);    // the client's corner
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"nc down 2 45,-3", "nc up 2 45,-3", "nc down 18 93,25",
                                        "nc up 18 93,25", "down 0,0"}));
}

TEST_F(Souris_, LaMoletteDonneCentVingtParCranEtLEtatDeCtrl) {
    TPanel* p = Cible();
    p->OnMouseWheel = [&](TControl*, TShiftState S, int D, TPoint, bool& Traite) {
        Journal.push_back("molette " + std::to_string(D) + (S & ssCtrl ? " ctrl" : ""));
        Traite = true;
    };
    // One notch of a wheel is 120 in Qt's angle delta. The value must arrive unchanged, with its
    // sign, and with Ctrl in the shift state.
    QWheelEvent e(QPointF(5, 5), p->Widget()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p->Widget(), &e);
    EXPECT_EQ(Journal, (std::vector<std::string>{"molette -120 ctrl"}));
}

TEST_F(Souris_, UnFiltreQuiAvaleLesAppuisHorsDeXNeLaissePasCliquerY) {
    auto* x = Ajouter<TButton>({0, 0, 75, 25});
    auto* y = Ajouter<TButton>({100, 0, 175, 25});
    x->OnClick = [&](TControl*) { Journal.push_back("x"); };
    y->OnClick = [&](TControl*) { Journal.push_back("y"); };
    y->OnMouseDown = [&](TControl*, TMouseButton, TShiftState, int, int) {
        Journal.push_back("y down");
    };
    y->OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int, int) {
        Journal.push_back("y up");
    };
    Forme->Show();
    std::vector<bool> menus;
    const int filtre = AjouterFiltreClics([&](const TClicVu& C) {
        menus.push_back(C.MenuOuvert);
        // Returning true swallows the press. The matching release must go with it, otherwise y
        // would log "y up" or even a click without a press.
        return C.Fenetre != x;
    });
    Cliquer(y->Widget(), {10, 10}, 1000);
    Cliquer(x->Widget(), {10, 10}, 5000);
    EXPECT_EQ(Journal, (std::vector<std::string>{"x"}));
    // Two clicks give two entries, so the filter is asked about presses and not about releases.
    EXPECT_EQ(menus, (std::vector<bool>{false, false}));
    // The filter refers to local variables of this test, so it must be removed before they go. The
    // next click on y then works as usual.
    RetirerFiltreClics(filtre);
    Cliquer(y->Widget(), {10, 10}, 9000);
    EXPECT_EQ(Journal, (std::vector<std::string>{"x", "y down", "y up", "y"}));
}

TEST_F(Souris_, LeFiltreSaitQuandLAppuiEstDansUneListeSurgissante) {
    auto* liste = Ajouter<TPanel>({0, 0, 50, 50});
    auto* dedans = Ajouter<TPanel>({5, 5, 20, 20}, liste);
    auto* dehors = Ajouter<TPanel>({100, 0, 150, 50});
    Forme->Show();
    // What is registered is a widget, which exists once the form is shown. A press on a control
    // inside it counts as inside too, as the click on the inner panel shows.
    InscrireListeSurgissante(liste->Widget());
    std::vector<bool> vus;
    const int filtre = AjouterFiltreClics([&](const TClicVu& C) {
        vus.push_back(C.DansListeSurgissante);
        // Returning false lets the press through: this filter just looks.
        return false;
    });
    Cliquer(dedans->Widget(), {1, 1}, 1000);
    Cliquer(dehors->Widget(), {1, 1}, 5000);
    RetirerFiltreClics(filtre);
    RetirerListeSurgissante(liste->Widget());
    EXPECT_EQ(vus, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vx
