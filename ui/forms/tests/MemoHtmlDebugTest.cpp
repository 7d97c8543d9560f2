// The HTML source memo and its window: re-indenting, completion from the
// engine's vocabulary, the indentation keys, colouring, the conversion to
// a string literal, and "Apply" handing the text back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/sourcehtml/FicheSourceHtml.h"
#include "ui/forms/sourcehtml/InstanciateurMemoHtml.h"
#include "ui/forms/sourcehtml/MemoHtmlDebug.h"
#include "ui/window/Touches.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

std::vector<std::string> Lignes(StringView ATexte) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    // The comparison includes the end of the text, so an empty text gives one empty line and a
    // final line break gives an empty last line. For "a\r\n", of size 3, the second pass starts at
    // 3 and adds "".
    while (debut <= ATexte.size()) {
        auto fin = ATexte.find(u"\r\n", debut);
        if (fin == StringView::npos) fin = ATexte.size();
        r.push_back(Utf16VersUtf8(ATexte.substr(debut, fin - debut)));
        // Steps over the two characters of the break. After the last line this goes past the size,
        // which ends the loop.
        debut = fin + 2;
    }
    return r;
}

// Gives each test a Qt main loop, a window system and a source window that is built but not yet
// shown. Tests either open it through Ouvrir, run it modally, or leave it hidden and let the code
// under test open another one.
class MemoHtml : public tests::TestReglagesRestaures {
protected:
    MemoHtml() {
        // The loop and the window system are installed before the form is created, so that the
        // form finds both in place.
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        Fiche = std::make_unique<TShowSourceForm>(nullptr);
        // Borrowed from the form, which holds the memo; the pointer is not to be used once Fiche
        // is reset.
        Memo = Fiche->Memo;
    }
    ~MemoHtml() override {
        // The form goes first, and the pump then handles the events its end leaves behind. Doing
        // this here rather than leaving it to member destruction keeps the loop alive during the
        // pump.
        Fiche.reset();
        tests::Pomper();
    }
    // The window shown over AText (which colours it), the caret at the end
    // of line AY.
    void Ouvrir(StringView AText) {
        Memo->SetText(String(AText));
        // Showing the form is what re-indents and colours the text. Tests that need an exact text
        // therefore open with a throwaway "x" and call SetText afterwards, which keeps the text as
        // given.
        Fiche->Show();
        tests::Pomper();
    }
    // The cast is unchecked and relies on the memo's widget being a QPlainTextEdit.
    QPlainTextEdit* Edition() const { return static_cast<QPlainTextEdit*>(Memo->Widget()); }
    void CaretEn(int AY, int AX) {
        // Turns a zero-based line and column into the absolute position SetCaret expects. In the
        // Qt document a line break counts as one position, although Memo->Text() writes it as two
        // characters.
        const QTextBlock b = Edition()->document()->findBlockByNumber(AY);
        Memo->SetCaret(b.position() + AX);
    }
    // Types the characters through the key pipeline.
    void Taper(const QString& ATexte) {
        tests::TaperTexte(Edition(), ATexte);
        tests::Pomper();
    }
    void Touche(Qt::Key ATouche) {
        // The key is sent with an empty text, as it stands for an action such as Return or Home
        // and not for a character to insert.
        tests::Taper(Edition(), ATouche, QString());
        tests::Pomper();
    }
    std::vector<std::string> Propositions() const {
        std::vector<std::string> r;
        for (int i = 0; i < Memo->SuggestBox()->Count(); ++i)
            r.push_back(Utf16VersUtf8(Memo->SuggestBox()->Item(i)));
        return r;
    }
    QTextCharFormat FormatEn(int AIndex) const {
        QTextCursor c(Edition()->document());
        // QTextCursor::charFormat describes the character before the cursor, so the cursor is
        // placed one past the character asked for.
        c.setPosition(AIndex + 1);
        return c.charFormat();
    }

    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<TShowSourceForm> Fiche;
    TVXHTMLMemoDebug* Memo = nullptr;
};

// Order and duplicates both matter, since completion proposes words in vocabulary order. Words
// such as "normal" and "inherit" open several tables and must appear in each, so a table cannot be
// sorted or merged without shifting the indexes below.
TEST(VocabulaireHtml, LesTablesDuMoteurDansLOrdreDoublonsGardes) {
    const std::vector<String>& v = VocabulaireMemoHtml();
    ASSERT_EQ(v.size(), 197u);
    // The first word of each table where the previous one ends.
    const std::vector<std::pair<std::size_t, std::string>> debuts{{0, "div"},
                                                                  {23, "span"},
                                                                  {51, "font-family"},
                                                                  {92, "id"},
                                                                  {125, "data:image/png;base64,"},
                                                                  {132, "inherit"},
                                                                  {136, "normal"},
                                                                  {141, "xx-small"},
                                                                  {153, "normal"},
                                                                  {159, "1"},
                                                                  {164, "disc"},
                                                                  {170, "text"},
                                                                  {179, "left"},
                                                                  {184, "inherit"},
                                                                  {188, "visible"},
                                                                  {191, "clip"},
                                                                  {194, "normal"}};
    for (const auto& [i, mot] : debuts) EXPECT_EQ(Utf16VersUtf8(v[i]), mot) << i;
    // Index 22 is the last word of the first table, as the second starts at 23. In the same way 50
    // and 124 close the tables that end before 51 and 125, so both ends of these are pinned.
    EXPECT_EQ(Utf16VersUtf8(v[22]), "caption");
    EXPECT_EQ(Utf16VersUtf8(v[50]), "ornafont");
    EXPECT_EQ(Utf16VersUtf8(v[124]), "tag");
    // The unordered-list types end with an empty word; the last table is
    // white-space's.
    EXPECT_TRUE(v[169].empty());
    EXPECT_EQ(Utf16VersUtf8(v[196]), "inherit");
}

TEST(ReindentationHtml, UneBaliseParLigneDeuxEspacesParNiveau) {
    // An opening tag raises the depth for what follows, a closing tag lowers it before its own
    // line is written, and <br/> leaves it unchanged. So "x", inside div and p, gets 2 × 2 = 4
    // spaces, and "</p>" falls back to 2.
    EXPECT_EQ(Lignes(ReindenterHtml(u"<div><p>x</p><br/></div>")),
              (std::vector<std::string>{"<div>", "  <p>", "    x", "  </p>", "  <br/>", "</div>"}));
    // Tabs go, spaces inside a line are collapsed, empty lines dropped.
    EXPECT_EQ(Lignes(ReindenterHtml(u"\t<b>  a   b  </b>\r\n\r\n")),
              (std::vector<std::string>{"<b>", "  a b", "</b>"}));
    // A stray closing tag never indents negatively.
    EXPECT_EQ(Lignes(ReindenterHtml(u"</i>x")), (std::vector<std::string>{"</i>", "x"}));
}

TEST_F(MemoHtml, LaFenetreReindenteEtColoreALOuverture) {
    Ouvrir(u"<div><foo>x</foo></div>");
    EXPECT_EQ(Lignes(Memo->Text()),
              (std::vector<std::string>{"<div>", "  <foo>", "    x", "  </foo>", "</div>"}));
    EXPECT_TRUE(Memo->Coloring());
    // Offsets from these line starts must skip the indentation: on "  <foo>" the bracket is at 2
    // and the name at 3, and on "  </foo>" the name starts at 4, after the slash.
    const int ligne1 = Edition()->document()->findBlockByNumber(1).position();
    const int ligne3 = Edition()->document()->findBlockByNumber(3).position();
    // "<" of a known tag: bold blue; an unknown name: bold red, wavy.
    const QTextCharFormat chevron = FormatEn(ligne1 + 2);
    // This bracket belongs to foo, an unknown name, and is still blue: the red and the wave are
    // carried by the name alone.
    EXPECT_EQ(chevron.foreground().color(), QColor(0, 0, 0xFF));
    EXPECT_EQ(chevron.fontWeight(), QFont::Bold);
    EXPECT_EQ(chevron.underlineStyle(), QTextCharFormat::NoUnderline);
    const QTextCharFormat inconnu = FormatEn(ligne1 + 3);
    EXPECT_EQ(inconnu.foreground().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(inconnu.underlineStyle(), QTextCharFormat::WaveUnderline);
    // The closing tag's name is never marked; the text stays black.
    EXPECT_EQ(FormatEn(ligne3 + 4).underlineStyle(), QTextCharFormat::NoUnderline);
    const int ligne2 = Edition()->document()->findBlockByNumber(2).position();
    EXPECT_EQ(FormatEn(ligne2 + 4).foreground().color(), QColor(0, 0, 0));
    EXPECT_NE(FormatEn(ligne2 + 4).fontWeight(), QFont::Bold);
}

TEST_F(MemoHtml, LaLigneTapeeEstRecoloreeApresLaPause) {
    Ouvrir(u"<b>x</b>");
    // characterCount includes the final paragraph separator, so one less is the last position a
    // caret can take. The typed "<" then sits at fin, the first "z" at fin + 1 and the later "y"
    // at fin + 4.
    const int fin = Edition()->document()->characterCount() - 1;
    Memo->SetCaret(fin);
    Taper("<zz>");
    // Not coloured yet: the pause after typing has not passed.
    EXPECT_NE(FormatEn(fin + 1).underlineStyle(), QTextCharFormat::WaveUnderline);
    // Called directly, so the test does not have to wait for the pause.
    Memo->ColorCaretLine();
    EXPECT_EQ(FormatEn(fin + 1).underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_EQ(FormatEn(fin).foreground().color(), QColor(0, 0, 0xFF));
    // Typing on at the line's end is plain black again.
    Taper("y");
    EXPECT_EQ(FormatEn(fin + 4).foreground().color(), QColor(0, 0, 0));
    EXPECT_NE(FormatEn(fin + 4).fontWeight(), QFont::Bold);
}

TEST_F(MemoHtml, AttributsEnRougeValeursEnViolet) {
    // A single tag stays on one unindented line when the window opens, so offsets in this string
    // are also positions in the document.
    Ouvrir(u"<p id=\"a\">");
    // "<p id=\"a\">": the attribute name from the space to "=", the value
    // between its quotes.
    EXPECT_EQ(FormatEn(3).foreground().color(), QColor(0xFF, 0, 0));     // 'i'
    EXPECT_EQ(FormatEn(7).foreground().color(), QColor(0x80, 0, 0x80));  // 'a'
}

TEST_F(MemoHtml, CompletionDUnNomDeBaliseFermeLaBalise) {
    Ouvrir(u"x");
    Memo->SetText(u"");
    Taper("<di");
    // Every word with that prefix, in vocabulary order.
    EXPECT_EQ(Propositions(), (std::vector<std::string>{"div", "disabled", "disc"}));
    EXPECT_TRUE(Memo->SuggestBox()->Visible());
    // Return accepts the selected proposal, here the first one, instead of breaking the line.
    Touche(Qt::Key_Return);
    EXPECT_EQ(Utf16VersUtf8(Memo->Text()), "<div></div>");
    // "<div" is 4 characters long: the caret stays between the name and the added ">", where
    // attributes would be typed.
    EXPECT_EQ(Memo->CaretX(), 4);
    EXPECT_FALSE(Memo->SuggestBox()->Visible());
}

TEST_F(MemoHtml, CompletionDUnAttributNeFermeRien) {
    Ouvrir(u"x");
    Memo->SetText(u"");
    Taper("<div sty");
    ASSERT_FALSE(Propositions().empty());
    EXPECT_EQ(Propositions().front(), "style");
    Touche(Qt::Key_Return);
    // The completed word does not directly follow "<", so neither ">" nor a closing tag is added.
    // The caret ends after the word, at 4 + 1 + 5 = 10.
    EXPECT_EQ(Utf16VersUtf8(Memo->Text()), "<div style");
    EXPECT_EQ(Memo->CaretX(), 10);
}

TEST_F(MemoHtml, PasDePropositionHorsBaliseNiEnMajuscules) {
    Ouvrir(u"x");
    Memo->SetText(u"");
    Taper("di");
    EXPECT_FALSE(Memo->SuggestBox()->Visible());
    Memo->SetText(u"");
    Taper("<DI");
    // Completion compares case, so "DI" does not match "div". Colouring is more lenient and
    // accepts <DIV> as a known tag.
    EXPECT_TRUE(Propositions().empty());
    EXPECT_FALSE(Memo->SuggestBox()->Visible());
    // Return with the box hidden makes a new line.
    Touche(Qt::Key_Return);
    // Lignes also counts the empty line that Return has just created, hence two.
    EXPECT_EQ(Lignes(Memo->Text()).size(), 2u);
}

TEST_F(MemoHtml, UnePonctuationNOuvrePasLaBoite) {
    Ouvrir(u"x");
    Memo->SetText(u"");
    // "%" is a word of the vocabulary (a font size): typed with the box
    // hidden, it proposes nothing.
    Taper("<b %");
    EXPECT_FALSE(Memo->SuggestBox()->Visible());
    EXPECT_EQ(Utf16VersUtf8(Memo->Text()), "<b %");
    // A letter still opens it.
    Memo->SetText(u"");
    Taper("<b s");
    EXPECT_TRUE(Memo->SuggestBox()->Visible());
}

TEST_F(MemoHtml, FlechesEtEchapDansLaBoite) {
    Ouvrir(u"x");
    Memo->SetText(u"");
    Taper("<t");
    // Guards the moves below: Down needs a second proposal to go to from the first.
    ASSERT_GE(Memo->SuggestBox()->Count(), 3);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Memo->SuggestBox()->ItemIndex(), 1);
    Touche(Qt::Key_Up);
    EXPECT_EQ(Memo->SuggestBox()->ItemIndex(), 0);
    // The visible box takes Escape first and only hides itself, leaving the typed text as it is.
    // With the box hidden, the same key reaches the window and cancels it.
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(Memo->SuggestBox()->Visible());
    EXPECT_EQ(Utf16VersUtf8(Memo->Text()), "<t");
    // That Escape was the box's: the window stays; the next one closes it.
    EXPECT_EQ(Fiche->ModalResult(), mrNone);
    Touche(Qt::Key_Escape);
    EXPECT_EQ(Fiche->ModalResult(), mrCancel);
}

TEST_F(MemoHtml, UneBaliseConnueEnMajusculesNEstPasMarquee) {
    Ouvrir(u"<DIV>x</DIV><FOO>y</FOO>");
    const int ligneFoo = Edition()->document()->findBlockByNumber(3).position();
    EXPECT_EQ(FormatEn(1).underlineStyle(), QTextCharFormat::NoUnderline);
    EXPECT_EQ(FormatEn(1).foreground().color(), QColor(0, 0, 0xFF));
    EXPECT_EQ(FormatEn(ligneFoo + 1).underlineStyle(), QTextCharFormat::WaveUnderline);
}

TEST_F(MemoHtml, RetourArriereParPasDIndentation) {
    struct Cas {
        const char16_t* Texte;
        // Caret column in the last line of Texte, the line the key acts on and the only one
        // compared.
        int X;
        const char* Attendu;
        int CaretAttendu;
    };
    const Cas cas[]{
        // Previous line indented by 4: the step is 4.
        {u"    a\r\n        b", 8, "    b", 4},
        // Previous line indented by 8 or more: all of them.
        {u"          a\r\n        b", 8, "b", 0},
        // Spaces after text: one is kept.
        {u"ab    c", 6, "ab c", 3},
        // A single space: the ordinary Backspace.
        {u"a b", 2, "ab", 1},
    };
    Ouvrir(u"x");
    // In the first case the caret is at column 8 and the line above is indented by 4, so 8 - 4 = 4
    // spaces remain. In the third, four spaces precede the caret at 6; three go and the caret
    // lands at 3.
    for (const Cas& c : cas) {
        Memo->SetText(c.Texte);
        const int y = Lignes(c.Texte).size() - 1;
        CaretEn(y, c.X);
        Touche(Qt::Key_Backspace);
        EXPECT_EQ(Lignes(Memo->Text()).back(), c.Attendu) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(Memo->CaretX(), c.CaretAttendu) << Utf16VersUtf8(c.Texte);
    }
}

TEST_F(MemoHtml, DebutDeLigneEtRetourGardentLIndentation) {
    Ouvrir(u"x");
    Memo->SetText(u"    abc");
    CaretEn(0, 6);
    // The first Home stops at the first character after the indentation, column 4; pressed again
    // from there, it goes to column 0.
    Touche(Qt::Key_Home);
    EXPECT_EQ(Memo->CaretX(), 4);
    Touche(Qt::Key_Home);
    EXPECT_EQ(Memo->CaretX(), 0);
    // Column 7 is the end of "    abc", so the new line receives nothing but the copied
    // indentation.
    CaretEn(0, 7);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Lignes(Memo->Text()), (std::vector<std::string>{"    abc", "    "}));
    EXPECT_EQ(Memo->CaretY(), 1);
    EXPECT_EQ(Memo->CaretX(), 4);
}

TEST_F(MemoHtml, ConversionEnCode) {
    Ouvrir(u"x");
    const std::pair<const char16_t*, std::vector<std::string>> cas[]{
        {u"", {";"}},
        {u"<b>\r\nx", {"  '<b>'", "+ 'x';"}},
        // Quotes inside are left as they are.
        {u"l'a", {"  'l'a';"}},
    };
    for (const auto& [texte, attendu] : cas) {
        // The button replaces the memo's text with the literal, so each case must set its source
        // again.
        Memo->SetText(texte);
        // Each source line becomes one quoted piece. The first is preceded by two spaces and the
        // following ones by "+ ", which keeps the quotes aligned; a semicolon closes the last
        // piece and is all that an empty text gives.
        Fiche->BtnToCode->Click();
        EXPECT_EQ(Lignes(Memo->Text()), attendu) << Utf16VersUtf8(texte);
    }
}

TEST_F(MemoHtml, AppliquerRendLeTexteSansFermerEchapAnnule) {
    std::vector<std::string> recus;
    Memo->SetText(u"<b>x</b>");
    Fiche->Apply = [&](StringView A) { recus.push_back(Utf16VersUtf8(A)); };
    // Steps posted before the modal loop: apply, edit, apply, Escape.
    BouclePrincipale()->Poster([&] {
        Fiche->BtnApply->Click();
        EXPECT_TRUE(Fiche->Visible());
        Memo->SetText(u"<i>y</i>");
        Fiche->BtnApply->Click();
        tests::Taper(Edition(), Qt::Key_Escape, QString());
    });
    // Blocks until the posted steps have run inside its loop, which is why they are queued
    // beforehand and may capture locals by reference.
    EXPECT_EQ(Fiche->ShowModal(), mrCancel);
    // The first text was set before the window was shown and comes back re-indented. The second
    // was set while it was open and comes back unchanged.
    EXPECT_EQ(recus, (std::vector<std::string>{"<b>\r\n  x\r\n</b>", "<i>y</i>"}));
}

TEST_F(MemoHtml, LaFenetreRevientOuElleEtaitRangee) {
    // Serves as both input and output: a rectangle that is not empty places the window, and its
    // final place is written back.
    TRect ou{40, 50, 40 + 500, 50 + 300};
    BouclePrincipale()->Poster([] {
        // The window is created inside MontrerSourceHtml, so the test can only reach it as the
        // active form once the modal loop runs. The fixture's own form is never shown here.
        TCustomForm* f = FormeActive();
        ASSERT_NE(dynamic_cast<TShowSourceForm*>(f), nullptr);
        tests::Taper(f->Widget(), Qt::Key_Escape, QString());
    });
    EXPECT_FALSE(MontrerSourceHtml(u"<b>x</b>", ou, {}));
    EXPECT_EQ(ou.Left, 40);
    EXPECT_EQ(ou.Top, 50);
    EXPECT_EQ(ou.Largeur(), 500);
}

TEST_F(MemoHtml, LaPremiereFenetreFait800Sur600AuDPI) {
    TRect taille{};
    BouclePrincipale()->Poster([&taille] {
        TCustomForm* f = FormeActive();
        ASSERT_NE(dynamic_cast<TShowSourceForm*>(f), nullptr);
        taille = f->BoundsRect();
        // Setting the result ends the modal loop without sending a key.
        f->SetModalResult(mrCancel);
    });
    // An empty rectangle means no place is known yet, so the default size applies, scaled to the
    // resolution.
    TRect ou{};
    MontrerSourceHtml(u"<b>x</b>", ou, {});
    EXPECT_EQ(taille.Largeur(), VXDPI::ValeurSelonDPI(800));
    EXPECT_EQ(taille.Hauteur(), VXDPI::ValeurSelonDPI(600));
    EXPECT_EQ(ou, taille) << "the place is kept for the next one";
}

TEST_F(MemoHtml, LaVisionneuseObtientLeMemoParSaFabrique) {
    // Fills the global factory pointer through which a viewer gets its memo without naming the
    // class; RetirerMemoHtmlDebug empties it again at the end.
    InscrireMemoHtmlDebug();
    ASSERT_TRUE(GInstanciateurMemoDebugger);
    RefPtr<IHTMLMemoDebug> memo = GInstanciateurMemoDebugger->Instancier(nullptr);
    ASSERT_TRUE(memo);
    std::string vu;
    BouclePrincipale()->Poster([&] {
        auto* f = dynamic_cast<TShowSourceForm*>(FormeActive());
        ASSERT_NE(f, nullptr);
        vu = Utf16VersUtf8(f->Memo->Text());
        f->SetModalResult(mrOk);
    });
    TRect ou{};
    // The mrOk set by the posted step makes this return true, whereas leaving the dialog with
    // Escape returned false above.
    EXPECT_TRUE(memo->ShowSourceDialog(u"<p>a</p>", ou, {}));
    EXPECT_EQ(vu, "<p>\r\n  a\r\n</p>");
    EXPECT_FALSE(ou.EstVide());
    // The memo is released before the factory that made it is withdrawn.
    memo = nullptr;
    RetirerMemoHtmlDebug();
    EXPECT_FALSE(GInstanciateurMemoDebugger);
}

TEST_F(MemoHtml, ImageDeLaFenetreColoree) {
    Ouvrir(u"<div style=\"color: red;\"><p id=\"a\">Texte</p><foo>x</foo><br/></div>");
    Fiche->SetClientSize(608, 402);
    // Lets the new size take effect before the window is grabbed.
    tests::Pomper();
    const QImage image = Fiche->Widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(Fiche->BtnToCode->Top(), Fiche->BtnApply->Top());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // QImage::save does not create missing folders, so the output folder is made first.
    QDir().mkpath(dossier);
    // The picture is written out for viewing; only the success of the writing is checked, not its
    // pixels.
    EXPECT_TRUE(image.save(dossier + "/source-html.png"));
}

}  // namespace
}  // namespace vx
