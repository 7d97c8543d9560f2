// The spell-checking editor: its text (CR LF outside, a paragraph end one
// character inside), trimming and the truncated text, the modified state
// and the end of an edit, and the check 500 ms after typing that
// underlines without touching the text, the selection or the undo history.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/forms/tests/EnvironnementOrthographe.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

class EditeurOrthographe : public tests::TestOrthographe {
protected:
    EditeurOrthographe() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 300);
        E = new TVXSpellRichEdit(Forme.get());
        E->SetParent(Forme.get());
        E->SetBounds(10, 10, 300, 120);
        E->OnChange = [this](TControl*) { ++Changements; };
        Autre = new TEdit(Forme.get());
        Autre->SetParent(Forme.get());
        Autre->SetBounds(10, 200, 100, 20);
        Forme->Show();
        tests::Pomper();
    }
    ~EditeurOrthographe() override {
        Forme.reset();
        tests::Pomper();
    }

    QTextEdit* Natif() const { return E->Edition(); }
    void Attendre(int AMs) { tests::AttendreVerification(*E, Horloge, AMs); }

    struct Souligne {
        int Debut, Fin;
        QTextCharFormat::UnderlineStyle Style;
        QColor Couleur;
        bool operator==(const Souligne&) const = default;
    };
    std::vector<Souligne> Soulignes() const {
        std::vector<Souligne> r;
        for (const QTextEdit::ExtraSelection& s : Natif()->extraSelections())
            r.push_back({s.cursor.selectionStart(), s.cursor.selectionEnd(),
                         s.format.underlineStyle(), s.format.underlineColor()});
        return r;
    }

    tests::TTickCountManuel Horloge;
    std::unique_ptr<TForm> Forme;
    TVXSpellRichEdit* E = nullptr;
    TEdit* Autre = nullptr;
    int Changements = 0;
};

TEST_F(EditeurOrthographe, TexteEnCrLfPositionsAUnCaractereParFinDeParagraphe) {
    E->SetAutoTrim(false);
    E->SetTexte(u"un\ndeux\r\ntrois");
    EXPECT_EQ(E->TControl::Text(), u"un\r\ndeux\r\ntrois");
    EXPECT_EQ(E->TextLength(), 13);
    EXPECT_EQ(E->LineCount(), 3);
    E->SetSel(1, 4);
    EXPECT_EQ(E->SelText(), u"n\rde");
    EXPECT_EQ(E->LineIndex(2), 8);
    EXPECT_EQ(E->LineIndex(3), -1);
    E->SetSel(10, 0);
    EXPECT_EQ(E->CaretPos(), (TPoint{2, 2}));

    // The dialog's limit cuts the text, a CR LF being one character.
    E->SetAllowedLength(4);
    EXPECT_EQ(E->GetTexteTronque(), u"un\r\nd");
    E->SetAllowedLength(13);
    EXPECT_EQ(E->GetTexteTronque(), u"un\r\ndeux\r\ntrois");
}

TEST_F(EditeurOrthographe, TexteRogneDesBlancsQuandAutoTrim) {
    E->SetTexte(u"  \tBonjour \r\n");
    EXPECT_EQ(E->GetTexte(), u"Bonjour");
    EXPECT_EQ(E->TControl::Text(), u"Bonjour");
    E->SetAutoTrim(false);
    E->SetTexte(u" a ");
    EXPECT_EQ(E->GetTexte(), u" a ");
    E->SetAutoTrim(true);  // the text there is trimmed at once
    EXPECT_EQ(E->TControl::Text(), u"a");
}

TEST_F(EditeurOrthographe, ChargerNestPasModifierEtLaFinDEditionNeSignaleQuUneFois) {
    int fins = 0;
    E->OnEndEdit = [&](TControl*) { ++fins; };
    E->ChargerTexte(u"Texte chargé");
    EXPECT_FALSE(E->EstModifie());
    EXPECT_EQ(Changements, 0);

    E->SetFocus();
    tests::Pomper();
    tests::TaperTexte(Natif(), QStringLiteral("x"));
    EXPECT_TRUE(E->EstModifie());
    EXPECT_GE(Changements, 1);
    Autre->SetFocus();
    tests::Pomper();
    EXPECT_EQ(fins, 1);
    // No further change: leaving again is not another end of edit.
    E->SetFocus();
    tests::Pomper();
    Autre->SetFocus();
    tests::Pomper();
    EXPECT_EQ(fins, 1);
    // A new window keeps the text and the state.
    E->RecreateWnd();
    tests::Pomper();
    EXPECT_EQ(E->GetTexte(), u"xTexte chargé");
    EXPECT_TRUE(E->EstModifie());
}

TEST_F(EditeurOrthographe, VerificationApresLaFrappeSouligneSansToucherAuTexte) {
    ASSERT_TRUE(E->Moteur().HasSpellChecker());
    E->SetFocus();
    tests::Pomper();
    tests::TaperTexte(Natif(), QStringLiteral("Bonjour le le monnde"));
    E->SetSel(3, 2);
    const int annulations = Natif()->document()->availableUndoSteps();
    const int changements = Changements;

    Attendre(499);
    EXPECT_TRUE(Soulignes().empty()) << "checked before the delay";
    Attendre(1);
    EXPECT_EQ(Soulignes(),
              (std::vector<Souligne>{{11, 13, QTextCharFormat::DotLine, QColor(255, 0, 255)},
                                     {14, 20, QTextCharFormat::WaveUnderline, QColor(255, 0, 0)}}));
    EXPECT_EQ(E->SelStart(), 3);
    EXPECT_EQ(E->SelLength(), 2);
    EXPECT_EQ(Natif()->document()->availableUndoSteps(), annulations);
    EXPECT_EQ(Changements, changements);
    EXPECT_EQ(E->GetTexte(), u"Bonjour le le monnde");

    // Corrected, the next check takes the underline away.
    E->SetSel(14, 6);
    E->SetSelText(u"monde");
    Attendre(500);
    ASSERT_EQ(Soulignes().size(), 1u);
    EXPECT_EQ(Soulignes()[0].Style, QTextCharFormat::DotLine);
}

TEST_F(EditeurOrthographe, BlancsDeTeteLaissesSousLesBonsMots) {
    // Typed blanks at the start are kept in the window until the text is
    // read: the underline must still fall under the wrong word.
    E->SetFocus();
    tests::Pomper();
    tests::TaperTexte(Natif(), QStringLiteral("   monnde"));
    Attendre(500);
    ASSERT_EQ(Soulignes().size(), 1u);
    EXPECT_EQ(Soulignes()[0].Debut, 3);
    EXPECT_EQ(Soulignes()[0].Fin, 9);
}

TEST_F(EditeurOrthographe, SansAutorisationNiCorrectionActiveAucuneVerification) {
    Attendre(500);  // the check of the window's start
    E->SetSpellCheckingVelmont(false);
    E->SetTexte(u"monnde");
    Attendre(500);
    EXPECT_TRUE(Soulignes().empty());
    E->SetSpellCheckingVelmont(true);
    CorrecteurAutorise = false;
    EXPECT_FALSE(E->SpellCheckingVelmont());
    E->SetTexte(u"monnnde");
    Attendre(500);
    EXPECT_TRUE(Soulignes().empty());
}

}  // namespace
}  // namespace vx
