// TMemo: CR LF text whatever the native line ends, selection positions in
// that text, the length limit on typing and pasting (not on the program's
// text), the keys a memo keeps from its form, scrolling to the last line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "OutilsFenetres.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Memo.h"

namespace vx {
namespace {

// Each test starts with a shown form holding one memo, so the native widget is there before the
// body runs. The form owns the memo, which is why M is a plain pointer that nothing here deletes.
class Memo : public tests::TestFenetres {
protected:
    Memo() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 300);
        M = new TMemo(Forme.get());
        M->SetParent(Forme.get());
        M->SetBounds(10, 10, 200, 80);
        Forme->Show();
        tests::Pomper();
    }

    QPlainTextEdit* Natif() const { return static_cast<QPlainTextEdit*>(M->Widget()); }
    // Goes straight to the memo's widget, wherever the focus is, and returns once press and
    // release are handled, so a test can read the text on the next line. ATexte is what gets
    // typed; AKey alone would insert no letter.
    void Taper(int AKey, const QString& ATexte = {}, Qt::KeyboardModifiers AMod = {}) {
        QKeyEvent e(QEvent::KeyPress, AKey, AMod, ATexte);
        QApplication::sendEvent(M->Widget(), &e);
        QKeyEvent r(QEvent::KeyRelease, AKey, AMod, ATexte);
        QApplication::sendEvent(M->Widget(), &r);
    }

    std::unique_ptr<TForm> Forme;
    TMemo* M = nullptr;
};

TEST_F(Memo, LeTexteEstEnCrLfQuelleQueSoitLaFinDeLigne) {
    // A lone LF and a lone CR each end a line, so "un\ndeux\rtrois" reads back with two CR LF and
    // three lines. "fin\r\n" has two lines because an empty one follows the last line end.
    struct {
        const char16_t* Donne;
        const char16_t* Lu;
        int Lignes;
    } const cas[] = {
        {u"", u"", 1},
        {u"un", u"un", 1},
        {u"un\r\ndeux", u"un\r\ndeux", 2},
        {u"un\ndeux\rtrois", u"un\r\ndeux\r\ntrois", 3},
        {u"fin\r\n", u"fin\r\n", 2},
        {u"a\u00A0b", u"a\u00A0b", 1},  // a no-break space stays one
    };
    for (const auto& c : cas) {
        M->SetText(c.Donne);
        EXPECT_EQ(M->Text(), c.Lu) << Utf16VersUtf8(c.Donne);
        EXPECT_EQ(M->LineCount(), c.Lignes) << Utf16VersUtf8(c.Donne);
        // The Qt document has to hold one block per line: a stray CR kept inside a block would
        // pass unseen in the text comparison alone.
        EXPECT_EQ(Natif()->blockCount(), c.Lignes);
    }
    // Before the window and across it, the text is the control's.
    auto* sansFenetre = new TMemo(Forme.get());
    sansFenetre->SetText(u"x\ny");
    EXPECT_EQ(sansFenetre->Text(), u"x\r\ny");
    sansFenetre->SetParent(Forme.get());
    // Brings the widget into being after the text was set, so the stored text must be carried into
    // it, with Qt's single LF as line end.
    sansFenetre->HandleNeeded();
    EXPECT_EQ(static_cast<QPlainTextEdit*>(sansFenetre->Widget())->toPlainText(),
              QStringLiteral("x\ny"));
}

TEST_F(Memo, CeQuiEstTapeRevientEnCrLfEtPrevient) {
    int changes = 0;
    M->OnChange = [&](TControl*) { ++changes; };
    M->SetFocus();
    Taper(Qt::Key_A, "a");
    Taper(Qt::Key_Return, "\r");
    Taper(Qt::Key_B, "b");
    // Shift+Return breaks the line inside the paragraph natively: the same line end here.
    Taper(Qt::Key_Return, "\r", Qt::ShiftModifier);
    Taper(Qt::Key_C, "c");
    EXPECT_EQ(M->Text(), u"a\r\nb\r\nc");
    // Five keys, one notification each: three letters and two line ends. A line end counts as one
    // change although it adds two units to the text.
    EXPECT_EQ(changes, 5);
}

TEST_F(Memo, LaSelectionCompteLesFinsDeLignePourDeux) {
    M->SetText(u"un\r\ndeux\r\ntrois");
    // "un" takes positions 0 and 1 and its CR LF takes 2 and 3, so "deux" starts at 4. Qt counts a
    // line end as one character and would start it at 3.
    M->SetSel(4, 4);  // "deux"
    EXPECT_EQ(Natif()->textCursor().selectedText(), QStringLiteral("deux"));
    EXPECT_EQ(M->SelStart(), 4);
    EXPECT_EQ(M->SelLength(), 4);
    M->SetSel(2, 2);  // the line end alone
    EXPECT_EQ(M->SelLength(), 2);
    M->SelectAll();
    EXPECT_EQ(M->SelStart(), 0);
    EXPECT_EQ(M->SelLength(), M->Longueur());
    M->SetSel(M->Longueur(), 0);
    // 2 + 2 + 4 + 2 + 5 = 15: three words and two line ends of two units each.
    EXPECT_EQ(M->SelStart(), 15);
    EXPECT_EQ(M->SelLength(), 0);
}

TEST_F(Memo, LaLimiteArreteLaFrappeEtCoupeLeCollageMaisPasLeProgramme) {
    M->SetMaxLength(5);
    M->SetText(u"abc\r\n");  // 5 units already
    M->SetFocus();
    // The caret goes to the end, where x would be added if the limit of five let it in.
    M->SetSel(M->Longueur(), 0);
    Taper(Qt::Key_X, "x");
    EXPECT_EQ(M->Text(), u"abc\r\n");
    M->SetText(u"ab");
    M->SetSel(2, 0);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    Natif()->paste();
    // Two of the five units are taken, so the first three pasted characters fit and the rest is
    // dropped.
    EXPECT_EQ(M->Text(), u"ab123");
    // A line end pasted at the limit would take two: it does not fit in one.
    M->SetText(u"abcd");
    // Four units out of five are taken. Counted as Qt's single LF the line end would fit; counted
    // as CR LF it does not, and no half of it may stay.
    M->SetSel(4, 0);
    QApplication::clipboard()->setText(QStringLiteral("\n"));
    Natif()->paste();
    EXPECT_EQ(M->Text(), u"abcd");
    // The program's text is kept whole.
    M->SetText(u"un texte bien plus long");
    EXPECT_EQ(M->Text(), u"un texte bien plus long");
    // No limit.
    M->SetMaxLength(0);
    Taper(Qt::Key_Z, "z");
    // The program's text has 23 units, far over the former limit of five; with the limit at 0 the
    // typed z makes 24.
    EXPECT_EQ(M->Longueur(), 24);
}

TEST_F(Memo, EntreeResteAuMemoEtTabulationSeulementAvecWantTabs) {
    auto* defaut = new TButton(Forme.get());
    defaut->SetParent(Forme.get());
    defaut->SetBounds(10, 200, 75, 25);
    // A default button is the one a form clicks on Return, so a click counted here would mean that
    // the key had left the memo.
    defaut->Default = true;
    int clics = 0;
    defaut->OnClick = [&](TControl*) { ++clics; };
    auto* suivant = new TEdit(Forme.get());
    suivant->SetParent(Forme.get());
    suivant->SetBounds(10, 100, 100, 21);
    std::vector<Char> vus;
    M->OnKeyPress = [&](TControl*, Char& K) { vus.push_back(K); };
    M->SetFocus();
    Taper(Qt::Key_Return, "\r");
    Taper(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(clics, 0) << "the default button does not take Return";
    EXPECT_EQ(M->Text(), u"\r\n");
    // Escape reaches OnKeyPress as character 27 but adds nothing to the text, which holds only the
    // line end from Return.
    EXPECT_EQ(vus, (std::vector<Char>{u'\r', 27}));
    M->SetWantTabs(true);
    Taper(Qt::Key_Tab, "\t");
    EXPECT_EQ(M->Text(), u"\r\n\t");
    EXPECT_EQ(Forme->ActiveControl(), M);
    M->SetWantTabs(false);
    Taper(Qt::Key_Tab, "\t");
    EXPECT_EQ(M->Text(), u"\r\n\t");
    EXPECT_NE(Forme->ActiveControl(), M) << "Tab goes to the next control";
}

TEST_F(Memo, DefilerDuNombreDeLignesMontreLaDerniere) {
    M->SetScrollBars(ssVertical);
    // Without wrapping, each line of text is one displayed line, so line counts and scroll steps
    // mean the same thing.
    M->SetWordWrap(false);
    String texte;
    // The last line gets no line end; with one there would be an empty 31st line and the last
    // block would not be "Ligne 30".
    for (int i = 1; i <= 30; ++i) texte += u"Ligne " + IntToStr(i) + (i < 30 ? u"\r\n" : u"");
    M->SetText(texte);
    tests::Pomper();
    EXPECT_TRUE(Natif()->verticalScrollBar()->isVisible());
    EXPECT_EQ(M->FirstVisibleLine(), 0);
    M->LineScroll(M->LineCount());
    EXPECT_GT(M->FirstVisibleLine(), 20);
    // cursorRect gives viewport coordinates, hence the comparison with the viewport's own
    // rectangle.
    const QRect derniere = Natif()->cursorRect(QTextCursor(Natif()->document()->lastBlock()));
    EXPECT_TRUE(Natif()->viewport()->rect().contains(derniere)) << "the last line is in view";
    M->LineScroll(-M->LineCount());
    EXPECT_EQ(M->FirstVisibleLine(), 0);
    // Without the vertical policy the bar is not shown.
    M->SetScrollBars(ssNone);
    tests::Pomper();
    EXPECT_FALSE(Natif()->verticalScrollBar()->isVisible());
}

TEST_F(Memo, LaLectureSeuleRefuseLaFrappe) {
    M->SetText(u"fixe");
    M->SetReadOnly(true);
    M->SetFocus();
    // The caret is put at the end while the memo is read-only, so the letter typed once the lock
    // is lifted lands after "fixe".
    M->SetSel(4, 0);
    Taper(Qt::Key_A, "a");
    EXPECT_EQ(M->Text(), u"fixe");
    M->SetReadOnly(false);
    Taper(Qt::Key_A, "a");
    EXPECT_EQ(M->Text(), u"fixea");
}

}  // namespace
}  // namespace vx
