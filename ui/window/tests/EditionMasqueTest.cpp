// The mask edit typed into through Qt key events: overwriting at the
// caret, literals passed over, blanks, pastes laid out, validation on exit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Son.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "ui/window/saisie/EditionMasque.h"

namespace vx {
namespace {

using tests::Pomper;

// Puts a mask edit and a plain edit on a shown form; the plain one is there to take the focus
// away. Beeps are counted through the sound hook. Both edits are owned by Forme, so their pointers
// are no longer valid once it is reset.
class EditionMasque : public tests::TestFenetres {
protected:
    EditionMasque() {
        ReglerEchange(&DefinirCrochetSon, TCrochetSon([this](std::uint32_t) { ++Bips; }));
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 80);
        E = new TCustomMaskEdit(Forme.get());
        E->SetBounds(10, 10, 150, 21);
        E->SetParent(Forme.get());
        Autre = new TEdit(Forme.get());
        Autre->SetBounds(10, 40, 150, 21);
        Autre->SetParent(Forme.get());
        Forme->Show();
    }
    ~EditionMasque() override {
        // The form is destroyed before the members go, since the sound hook captured this and
        // writes to Bips; Pomper() then runs what the form left in the queue.
        Forme.reset();
        Pomper();
    }

    QLineEdit* Ligne() const { return static_cast<QLineEdit*>(E->Widget()); }
    void Touche(int AKey, const QString& ATexte = {}, Qt::KeyboardModifiers AMod = {}) {
        tests::Taper(Ligne(), static_cast<Qt::Key>(AKey), ATexte, AMod);
    }
    void Taper(const QString& ATexte) {
        for (QChar c : ATexte) {
            // Each character is sent with both a key code and its text: '7' gives Key_0 + 7. A
            // character outside the three groups, a capital for instance, keeps its text but has
            // Key_unknown.
            const ushort u = c.unicode();
            const int key = u >= '0' && u <= '9'   ? Qt::Key_0 + (u - '0')
                            : u >= 'a' && u <= 'z' ? Qt::Key_A + (u - 'a')
                            : u == '/'             ? Qt::Key_Slash
                                                   : Qt::Key_unknown;
            Touche(key, QString(c));
        }
    }

    std::unique_ptr<TForm> Forme;
    TCustomMaskEdit* E = nullptr;
    TEdit* Autre = nullptr;
    int Bips = 0;
};

TEST_F(EditionMasque, LaFrappeRemplitLesPositionsEtPasseLesLitteraux) {
    E->SetEditMask(u"!99 99 99 99 99 99;0;–");
    int changements = 0;
    E->OnChange = [&](TControl*) { ++changements; };
    EXPECT_EQ(E->EditText(), u"–– –– –– –– –– ––");
    Taper("0612345678");
    EXPECT_EQ(E->EditText(), u"06 12 34 56 78 ––");
    EXPECT_EQ(E->Text(), u"0612345678");
    // The five pairs and the spaces between them fill 0 to 13; the space at 14 is passed over at
    // once, so the caret waits at 15.
    EXPECT_EQ(E->SelStart(), 15);
    // One change for each digit: passing over a literal adds none, and the mask was set before the
    // handler.
    EXPECT_EQ(changements, 10);
    // A letter fits nowhere: a beep, nothing written.
    Taper("x");
    EXPECT_EQ(Bips, 1);
    EXPECT_EQ(E->EditText(), u"06 12 34 56 78 ––");
}

TEST_F(EditionMasque, EcraseSousLeCurseurEtSauteUnLitteralTape) {
    E->SetEditMask(u"!0000\\/90\\/90;1;0");
    E->SetText(u"2026/12/19");
    E->SetSel(0, 0);
    // Four digits fill the year, the caret jumps the slash to 5, and the 0 replaces only the 1 of
    // month 12, which gives 02.
    Taper("19990");
    EXPECT_EQ(E->EditText(), u"1999/02/19");
    EXPECT_EQ(E->SelStart(), 6);
    // The separator typed before the month is complete goes on to the day.
    Taper("/0");
    EXPECT_EQ(E->EditText(), u"1999/02/09");
    EXPECT_EQ(E->Text(), u"1999/02/09");
    EXPECT_EQ(E->SelStart(), 9);
    EXPECT_EQ(Bips, 0);
}

TEST_F(EditionMasque, EffacementsEtFlechesParDessusLesLitteraux) {
    E->SetEditMask(u"!99 99 99 99 99 99;0;–");
    E->SetEditText(u"06 12 34 56 78 ––");
    E->SetSel(3, 0);
    // The caret stands just after the space at 2: Backspace passes over it and blanks the 6 at 1,
    // without moving the digits that follow.
    Touche(Qt::Key_Backspace, "\b");
    EXPECT_EQ(E->EditText(), u"0– 12 34 56 78 ––");
    EXPECT_EQ(E->SelStart(), 1);
    Touche(Qt::Key_Right);
    EXPECT_EQ(E->SelStart(), 3);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(E->EditText(), u"0– –2 34 56 78 ––");
    Touche(Qt::Key_Left);
    EXPECT_EQ(E->SelStart(), 1);
    E->SetSel(6, 5);
    Touche(Qt::Key_Backspace, "\b");
    EXPECT_EQ(E->EditText(), u"0– –2 –– –– 78 ––");
    // Blanks between digits come out as spaces, so that each digit keeps its rank; those at the
    // end are dropped.
    EXPECT_EQ(E->Text(), u"0  2    78");
}

TEST_F(EditionMasque, UnCollageEstRemisEnPlaceParLeMasque) {
    E->SetEditMask(u"!\\+\\ 999;0; ");
    E->SetSel(0, 0);
    Clipboard().SetAsText(u"(+33)");
    // The brackets fit no position and are dropped, the + meets its own literal, and the two
    // digits take the first two places.
    Touche(Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(E->EditText(), u"+ 33 ");
    EXPECT_EQ(E->Text(), u"33");
    // The native edit's own paste (its menu) is laid out too.
    Ligne()->selectAll();
    // Goes straight into the native edit, with no key event: the selection replaced here includes
    // the literals, which the mask has to put back.
    Ligne()->insert("4x5");
    EXPECT_EQ(E->EditText(), u"+ 45 ");
    EXPECT_EQ(E->Text(), u"45");
}

TEST_F(EditionMasque, CouperCopieEtVideLaSelection) {
    E->SetEditMask(u"00:00;1;_");
    E->SetText(u"12:34");
    E->SetSel(0, 4);
    Touche(Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), u"12:3");
    // The clipboard gets the colon with the digits, but in the edit the colon stays and the 4 is
    // not drawn to the left.
    EXPECT_EQ(E->EditText(), u"__:_4");
}

TEST_F(EditionMasque, SortirAvecUnePositionRequiseVideEstRefuse) {
    E->SetEditMask(u"00:00;1;_");
    E->SetText(u"12:3");
    EXPECT_EQ(E->EditText(), u"12:3_");
    EXPECT_THROW(E->ValidateEdit(), EMasqueSaisie);
    // The failed validation puts the caret on the first position left empty.
    EXPECT_EQ(E->SelStart(), 4);
    // Leaving the edit validates it; the focus comes back afterwards.
    E->SetFocus();
    EXPECT_THROW(Autre->SetFocus(), EMasqueSaisie);
    Pomper();
    EXPECT_EQ(Forme->ActiveControl(), E);
    E->SetText(u"12:34");
    EXPECT_NO_THROW(Autre->SetFocus());
    Pomper();
    EXPECT_EQ(Forme->ActiveControl(), Autre);
}

TEST_F(EditionMasque, EchapRendLeTexteDeLEntreeQuandIlAChange) {
    auto* annuler = new TButton(Forme.get());
    annuler->SetBounds(200, 10, 75, 25);
    annuler->SetParent(Forme.get());
    annuler->Cancel = true;
    int annulations = 0;
    annuler->OnClick = [&](TControl*) { ++annulations; };
    E->SetEditMask(u"00:00;1;_");
    E->SetText(u"12:34");
    // The text present when the focus arrives is what Escape gives back, so SetText() has to come
    // before this.
    E->SetFocus();
    E->SetSel(0, 0);
    Taper("9");
    EXPECT_EQ(E->Text(), u"92:34");
    Touche(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(E->Text(), u"12:34");
    EXPECT_EQ(annulations, 0);
    // Nothing to give back: the key goes on to the form's cancel button.
    Touche(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(annulations, 1);
}

TEST_F(EditionMasque, SansMasqueCEstUneEditionOrdinaire) {
    E->SetText(u"ab");
    E->SetSel(2, 0);
    Taper("c");
    EXPECT_EQ(E->Text(), u"abc");
    EXPECT_EQ(E->EditText(), u"abc");
    EXPECT_NO_THROW(E->ValidateEdit());
    // A mask set afterwards keeps the value, laid out.
    E->SetEditMask(u">LLLL;1;*");
    EXPECT_EQ(E->EditText(), u"ABC*");
}

}  // namespace
}  // namespace vx
