// The HTML viewer's editors of selects and text areas (the list dropped
// under a select, the multi-line edit over a text area), the cursor
// chosen by the host, the class decoder and the measure's callback,
// driven through the viewer's interface and sent Qt events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "foundation/text/ConversionsTexte.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/VisionneuseEssai.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// Drives the viewer through synthetic Qt events. Events go out with sendEvent, which returns once
// they are handled, so a test can check the editor's state on the very next line. Node rectangles
// (FRects) are in document coordinates while events take widget coordinates, hence the conversion
// in Milieu.
class SaisiesVisionneuse : public tests::TestVisionneuse {
protected:
    QPoint Milieu(const TRect& R) const {
        return Client({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }
    // ABoutons is the state after the event, as Qt reports it: the left button for a press, none
    // for a release or a hover.
    void Souris(QWidget* AW, QEvent::Type AType, QPoint AP, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, AP, AW->mapToGlobal(AP), Qt::LeftButton, ABoutons, Qt::NoModifier);
        // Each event is stamped a second after the previous one. Two clicks in a row have their
        // presses 2000 ms apart, well beyond Qt's usual double-click interval.
        e.setTimestamp(FInstant += 1000);
        QApplication::sendEvent(AW, &e);
    }
    void Cliquer(QWidget* AW, QPoint AP) {
        Souris(AW, QEvent::MouseButtonPress, AP, Qt::LeftButton);
        Souris(AW, QEvent::MouseButtonRelease, AP, Qt::NoButton);
    }
    // Takes a rectangle of the document, not of the view, and must be given one that is scrolled
    // into view.
    void Cliquer(const TRect& ADoc) { Cliquer(V->Widget(), Milieu(ADoc)); }
    void Survoler(QPoint AP) { Souris(V->Widget(), QEvent::MouseMove, AP, Qt::NoButton); }
    // Text editors insert the event's text, not its key code, so a key that types needs ATexte as
    // well. A press that the widget ignores is offered by QApplication to its parents, as with a
    // real keyboard.
    void Touche(QWidget* AW, int AKey, const QString& ATexte = {}) {
        QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier, ATexte);
        QApplication::sendEvent(AW, &e);
        QKeyEvent r(QEvent::KeyRelease, AKey, Qt::NoModifier, ATexte);
        QApplication::sendEvent(AW, &r);
    }
    // The inline of that type, by its rank among those of its type.
    THtmlInLine* Noeud(TypeHtmlInLine AType, int ARang = 0) {
        int i = 0;
        // The rank advances only on nodes of the wanted type: with two hiText nodes among others,
        // rank 1 gives the second text, whatever stands between them.
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (auto* e = dynamic_cast<THtmlInLine*>(n); e && e->FInLineType == AType)
                if (i++ == ARang) return e;
        // ADD_FAILURE and not ASSERT, which cannot be used in a function that returns a value.
        ADD_FAILURE() << "no such inline";
        return nullptr;
    }
    // A row of the dropped list clicked where the window system would send it.
    void CliquerRangee(int ARang) {
        auto* natif = static_cast<QListWidget*>(V->ListeDeroulante()->Widget());
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list widget itself.
        const QRect r = natif->visualItemRect(natif->item(ARang));
        Cliquer(natif->viewport(), r.center());
    }
};

// ---------------------------------------------------------------- select

TEST_F(SaisiesVisionneuse, UnSelectDeroulaSaListeSousLuiEtUnClicChoisitSansPrevenir) {
    V->SetHTMLString(
        u"<p>Jour : <select><option>Lundi</option><option>Mardi</option>"
        u"<option>Mercredi</option></select> fin</p>");
    // Both counters must still be zero after a choice: picking an option neither asks the host nor
    // tells it.
    int changes = 0, demandes = 0;
    V->OnInlineChanged = [&](auto*, THtmlInLine*) { ++changes; };
    V->OnCanEdit = [&](auto*, THtmlInLine*, bool&, const String&) { ++demandes; };
    THtmlInLine* select = Noeud(hiSelect);
    // A copy, so the later clicks aim at the place the select had before its text changed.
    const TRect partieTexte = select->FRects[0];
    Cliquer(partieTexte);
    ASSERT_TRUE(V->IsEditing());
    TListBox* liste = V->ListeDeroulante();
    ASSERT_EQ(V->EditeurOuvert(), liste);
    ASSERT_EQ(liste->Count(), 3);
    EXPECT_EQ(liste->Item(2), u"Mercredi");
    // No option is marked as selected, so the list opens on the first one.
    EXPECT_EQ(liste->ItemIndex(), 0) << "the option the select shows";
    EXPECT_EQ(liste->Top(), partieTexte.Bottom);
    EXPECT_EQ(liste->Left(), partieTexte.Left);
    // At least as wide as the select; longer options may widen the list further.
    EXPECT_GE(liste->Width(), partieTexte.Largeur());
    // Three options give a list four rows high.
    EXPECT_EQ(liste->Height(), liste->ItemHeight() * 4) << "a row more than the items";
    EXPECT_TRUE(liste->Focused());
    CliquerRangee(1);
    EXPECT_FALSE(V->IsEditing());
    EXPECT_FALSE(liste->Visible());
    EXPECT_EQ(select->GetClearText(), u"Mardi");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(demandes, 0);
    // Opened again, the chosen option is the current one; Escape closes it
    // and changes nothing.
    Cliquer(partieTexte);
    ASSERT_TRUE(V->IsEditing());
    // The same list object serves each opening, so the pointer taken at the first one is still the
    // right one here.
    EXPECT_EQ(liste->ItemIndex(), 1);
    // The current item moves to "Mercredi" before Escape. If Escape took the current item, the
    // text checked below would no longer be "Mardi".
    Touche(liste->Widget(), Qt::Key_Down);
    Touche(liste->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(V->IsEditing());
    EXPECT_EQ(select->GetClearText(), u"Mardi");
    EXPECT_EQ(changes, 0);
    // Return picks the current item.
    Cliquer(partieTexte);
    Touche(liste->Widget(), Qt::Key_Down);
    Touche(liste->Widget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(V->IsEditing());
    EXPECT_EQ(select->GetClearText(), u"Mercredi");
}

TEST_F(SaisiesVisionneuse, LaListeSOuvreSousLeSelectDefileEtSArreteAvantLeBordDroit) {
    String source;
    // Thirty paragraphs above the select and ten below give the view enough height to scroll the
    // select near its top.
    for (int i = 1; i <= 30; ++i) source += u"<p>Ligne " + IntToStr(i) + u"</p>";
    source += u"<p>Choix : <select><option>Court</option><option>";
    // Twelve repeats make an option wider than the view, which forces the list to be limited at
    // the right.
    for (int i = 0; i < 12; ++i) source += u"une option bien trop longue ";
    source += u"</option></select></p>";
    for (int i = 31; i <= 40; ++i) source += u"<p>Ligne " + IntToStr(i) + u"</p>";
    V->SetHTMLString(source);
    THtmlInLine* select = Noeud(hiSelect);
    // Scrolled so that the select stands in the upper half of the view.
    V->DefinirPosition(select->FRects[0].Top - 40);
    tests::Pomper();
    const int position = V->VertScrollBar().Position();
    // At position 0 document and view coordinates would be the same, and the check of the list's
    // top would prove nothing about scrolling.
    ASSERT_GT(position, 0);
    Cliquer(select->FRects[0]);
    ASSERT_TRUE(V->IsEditing());
    TListBox* liste = V->ListeDeroulante();
    const int d = V->Document().RealDPISize(1);
    // The list lives in the view, so the scroll position is taken off: a select whose bottom is at
    // 660 in a document scrolled by 600 gets its list at 60.
    EXPECT_EQ(liste->Top(), select->FRects[0].Bottom - position) << "right under the select";
    EXPECT_EQ(liste->Left() + liste->Width(), V->ClientWidth() - 2 * d);
    // Two options, so three rows: the long text stays on a single row and does not wrap.
    EXPECT_EQ(liste->Height(), liste->ItemHeight() * 3);
}

TEST_F(SaisiesVisionneuse, UneLongueListeEnBasDeLaVueDefileAuLieuDEtreCoupee) {
    String source = u"<p>Mois : <select>";
    for (int i = 1; i <= 40; ++i) source += u"<option>Mois " + IntToStr(i) + u"</option>";
    source += u"</select></p>";
    V->SetHTMLString(source);
    Cliquer(Noeud(hiSelect)->FRects[0]);
    TListBox* liste = V->ListeDeroulante();
    ASSERT_TRUE(V->IsEditing());
    // Forty options are more than the view can show, so the list ends exactly at the view's bottom
    // edge and scrolls inside.
    EXPECT_EQ(liste->Top() + liste->Height(), V->ClientHeight());
    tests::Pomper();
    auto* natif = static_cast<QListWidget*>(liste->Widget());
    EXPECT_TRUE(natif->verticalScrollBar()->isVisible());
    // The last month is reached with the keyboard.
    Touche(liste->Widget(), Qt::Key_End);
    Touche(liste->Widget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Noeud(hiSelect)->GetClearText(), u"Mois 40");
}

TEST_F(SaisiesVisionneuse, UnePresseAilleursFermeLaListeSansRienChanger) {
    V->SetHTMLString(u"<p>Avant</p><p><select><option>A</option><option>B</option></select></p>");
    int changes = 0;
    V->OnInlineChanged = [&](auto*, THtmlInLine*) { ++changes; };
    Cliquer(Noeud(hiSelect)->FRects[0]);
    ASSERT_TRUE(V->IsEditing());
    // The first text node is "Avant", outside both the select and its list.
    Cliquer(Noeud(hiText)->FRects[0]);
    EXPECT_FALSE(V->IsEditing());
    // A select that was never chosen from has an empty clear text, even though its list opens on
    // the first option.
    EXPECT_EQ(Noeud(hiSelect)->GetClearText(), u"");
    EXPECT_EQ(changes, 0);
    // Not editable: a click opens nothing.
    V->SetEditable(false);
    Cliquer(Noeud(hiSelect)->FRects[0]);
    EXPECT_FALSE(V->IsEditing());
}

TEST_F(SaisiesVisionneuse, EchapFermeLaListeAvantLeBoutonAnnulerDeLaFiche) {
    auto* annuler = new TButton(Forme.get());
    annuler->SetParent(Forme.get());
    annuler->SetBounds(500, 400, 75, 25);
    // Cancel makes this the button that Escape triggers on the form, the rival for the key sent
    // below.
    annuler->Cancel = true;
    int annulations = 0;
    annuler->OnClick = [&](TControl*) { ++annulations; };
    V->SetHTMLString(u"<p><select><option>A</option><option>B</option></select></p>");
    Cliquer(Noeud(hiSelect)->FRects[0]);
    ASSERT_TRUE(V->IsEditing());
    Touche(V->ListeDeroulante()->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(V->IsEditing());
    // The list consumed the key: had it been passed on to the form, the button would have counted
    // a click.
    EXPECT_EQ(annulations, 0);
}

// ---------------------------------------------------------------- text area

TEST_F(SaisiesVisionneuse, UneZoneDeTexteSEditeSurPlaceEtSonTexteSuitLaSaisie) {
    V->SetHTMLString(u"<p>Note :</p><p><textarea rows=\"3\">Première\rSeconde</textarea></p>");
    TSuiviEditions suivi;
    SuivreEditions(suivi);
    THtmlInLine* zone = Noeud(hiTextArea);
    // The lone carriage return of the source has become a CR LF pair in the node's text, the form
    // that the editor also uses.
    ASSERT_EQ(zone->GetClearText(), u"Première\r\nSeconde");
    // Copied before the edit, as the typed line may change the layout.
    const TRect boite = zone->FRects[0];
    Cliquer(boite);
    ASSERT_TRUE(V->IsEditing());
    TMemo* memo = V->EditeurMultiligne();
    ASSERT_EQ(V->EditeurOuvert(), memo);
    EXPECT_EQ(memo->BoundsRect(), boite) << "over the text area's box";
    EXPECT_EQ(memo->Text(), u"Première\r\nSeconde");
    // With no prepare handler the caret goes to the end and nothing is selected.
    EXPECT_EQ(memo->SelStart(), memo->Longueur());
    EXPECT_FALSE(memo->ReadOnly());
    // Return is a new line; Escape ends the edit and keeps the text.
    memo->SetSel(memo->Longueur(), 0);
    Touche(memo->Widget(), Qt::Key_Return, QStringLiteral("\r"));
    Touche(memo->Widget(), Qt::Key_T, QStringLiteral("T"));
    EXPECT_TRUE(V->IsEditing());
    Touche(memo->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(V->IsEditing());
    EXPECT_EQ(zone->GetClearText(), u"Première\r\nSeconde\r\nT");
    // One question for the whole edit, asked at its end with the full text, and not one per key.
    EXPECT_EQ(suivi.Demandes, std::vector<String>{u"Première\r\nSeconde\r\nT"});
    EXPECT_EQ(suivi.Changes, 1);
    // The same text: no question, still told.
    Cliquer(zone->FRects[0]);
    V->EndEdit();
    EXPECT_EQ(suivi.Demandes.size(), 1u);
    EXPECT_EQ(suivi.Changes, 2);
    // Refused: the text stays.
    suivi.Accepter = false;
    Cliquer(zone->FRects[0]);
    // The memo is the object of the first edit, reused here, so the pointer is still valid after
    // two closings.
    memo->SetText(u"autre");
    V->EndEdit();
    EXPECT_EQ(suivi.Demandes.back(), u"autre");
    EXPECT_EQ(zone->GetClearText(), u"Première\r\nSeconde\r\nT");
    // A refused edit is not reported as a change, so the count stays at 2.
    EXPECT_EQ(suivi.Changes, 2);
}

TEST_F(SaisiesVisionneuse, LaPreparationDeLaZoneDeTexteEffaceSelectionneOuVaALaFin) {
    String texte;
    // No line break follows the last line, so the caret at the end stands on "Ligne 25" and not on
    // an empty line. With three rows shown, reaching it takes scrolling.
    for (int i = 1; i <= 25; ++i) texte += u"Ligne " + IntToStr(i) + (i < 25 ? u"\r" : u"");
    V->SetHTMLString(u"<p><textarea rows=\"3\">" + texte + u"</textarea></p>");
    // The order matters: the cases share one document, and peEraseAll leaves the text area empty,
    // so it has to come last.
    struct {
        TypePrepareEdit Preparation;
        bool Vide;
        bool ToutSelectionne;
    } const cas[] = {
        {peSelectEnd, false, false},
        {peSelectAll, false, true},
        {peEraseAll, true, false},
    };
    for (const auto& c : cas) {
        String vu;
        // The choice goes back through the reference AP. The lambda holds references to vu and c,
        // which end with the iteration, so it is removed before the next one.
        V->OnPrepareEdit = [&](auto*, THtmlInLine*, const String& AText, TypePrepareEdit& AP) {
            vu = AText;
            AP = c.Preparation;
        };
        Cliquer(Noeud(hiTextArea)->FRects[0]);
        ASSERT_TRUE(V->IsEditing());
        TMemo* memo = V->EditeurMultiligne();
        tests::Pomper();
        EXPECT_EQ(vu, Noeud(hiTextArea)->GetClearText()) << "the prepare event sees the text";
        EXPECT_EQ(memo->Text().empty(), c.Vide);
        if (c.ToutSelectionne) {
            EXPECT_EQ(memo->SelStart(), 0);
            EXPECT_EQ(memo->SelLength(), memo->Longueur());
        } else if (!c.Vide) {
            EXPECT_EQ(memo->SelStart(), memo->Longueur());
            EXPECT_EQ(memo->SelLength(), 0);
            auto* natif = static_cast<QPlainTextEdit*>(memo->Widget());
            // The start of the last block, in viewport coordinates, compared below with the
            // viewport's own rectangle.
            const QRect derniere = natif->cursorRect(QTextCursor(natif->document()->lastBlock()));
            EXPECT_GT(memo->FirstVisibleLine(), 0);
            EXPECT_TRUE(natif->viewport()->rect().contains(derniere)) << "the last line shows";
        }
        // Closed without typing (the erased text counts as typed).
        V->OnPrepareEdit = nullptr;
        V->EndEdit();
        // Erasing is an edit in itself: closing without a key typed still writes the empty text to
        // the node.
        if (c.Vide) {
            EXPECT_EQ(Noeud(hiTextArea)->GetClearText(), u"");
        }
    }
}

TEST_F(SaisiesVisionneuse, UneZoneEnLectureSeuleOuLimiteeARienNeSeModifiePas) {
    V->SetHTMLString(
        u"<p><textarea rows=\"1\" readonly=\"readonly\">fixe</textarea></p>"
        u"<p><textarea rows=\"1\" maxlength=\"0\">rien</textarea></p>"
        u"<p><textarea rows=\"1\" maxlength=\"4\">ab</textarea></p>");
    Cliquer(Noeud(hiTextArea, 0)->FRects[0]);
    EXPECT_TRUE(V->EditeurMultiligne()->ReadOnly());
    // The first editor is still open: this click has to end it and open the next one.
    Cliquer(Noeud(hiTextArea, 1)->FRects[0]);
    // A maxlength of 0 means that nothing may be typed, not that there is no limit.
    EXPECT_TRUE(V->EditeurMultiligne()->ReadOnly());
    Cliquer(Noeud(hiTextArea, 2)->FRects[0]);
    TMemo* memo = V->EditeurMultiligne();
    EXPECT_FALSE(memo->ReadOnly());
    // 'c', 'd' and 'e' give Key_C plus 0, 1 and 2. The text "ab" takes two more characters up to
    // its limit of 4, and the "e" is dropped.
    for (const char* c : {"c", "d", "e"})
        Touche(memo->Widget(), Qt::Key_C + (c[0] - 'c'), QString::fromLatin1(c));
    V->EndEdit();
    EXPECT_EQ(Noeud(hiTextArea, 2)->GetClearText(), u"abcd");
}

// ---------------------------------------------------------------- cursor, classes, measure

TEST_F(SaisiesVisionneuse, LeCurseurDuSurvolEstCeluiQueLHoteChoisit) {
    V->SetHTMLString(u"<div><p>Du texte <span>ici</span></p></div>");
    // The cursor is set on the viewer's first child control, so it is read there and not on the
    // viewer.
    TControl* zone = V->Controls(0);
    THtmlInLine* texte = Noeud(hiText, 1);
    ASSERT_EQ(texte->GetClearText(), u"ici");
    Survoler(Milieu(texte->FRects[0]));
    EXPECT_EQ(zone->Cursor, crIBeam) << "without a handler, the viewer's";
    // Starts with a value other than the expected crIBeam, so the check below also proves that the
    // handler ran.
    TCursor propose = crDefault;
    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    V->NodeOnCustomCursor = [&](auto*, TCursor ACursor, const std::vector<THtmlBlock*>& AB,
                                const std::vector<THtmlInLine*>& AI) {
        propose = ACursor;
        blocs = AB;
        inlines = AI;
        return crHandPoint;
    };
    // One pixel further, so that this move differs from the previous one while staying on the
    // text.
    Survoler(Milieu(texte->FRects[0]) + QPoint(1, 0));
    EXPECT_EQ(propose, crIBeam);
    EXPECT_EQ(zone->Cursor, crHandPoint);
    EXPECT_NE(std::find(inlines.begin(), inlines.end(), texte), inlines.end());
    EXPECT_NE(std::find(inlines.begin(), inlines.end(), texte->FParent), inlines.end())
        << "the span around it";
    // A lower bound, since the list may also hold blocks that enclose the div.
    EXPECT_GE(blocs.size(), 2u) << "the paragraph and the div";
    // Outside any node the handler still decides.
    Survoler(QPoint(V->ClientWidth() - 30, V->ClientHeight() - 5));
    EXPECT_EQ(propose, crDefault);
    EXPECT_EQ(zone->Cursor, crHandPoint);
}

TEST_F(SaisiesVisionneuse, LesClassesVontAuDecodeurDeLaVisionneuse) {
    std::vector<String> classes;
    V->OnDecodeClass = [&](const String& AClasse, THtmlContent* AHC) {
        classes.push_back(AClasse + u":" + AHC->TypeToString());
    };
    V->SetHTMLString(u"<p class=\"note\">x <span class=\"nom\">y</span></p>");
    // One call for each element that carries a class, in document order; the bare text "x " makes
    // none.
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_NE(classes[0].find(u"note:"), String::npos);
    EXPECT_NE(classes[1].find(u"nom:"), String::npos);
    // Taken at each load: removed, it is no longer called.
    V->OnDecodeClass = nullptr;
    V->SetHTMLString(u"<p class=\"autre\">z</p>");
    EXPECT_EQ(classes.size(), 2u);
}

TEST_F(SaisiesVisionneuse, LaMesureMontreLeDocumentALaLargeurDemandee) {
    V->SetHTMLString(u"<p>un deux trois quatre cinq six sept huit neuf dix onze douze</p>");
    THtmlBlock* paragraphe = nullptr;
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (auto* b = dynamic_cast<THtmlBlock*>(n); b && b->FBlockType == hbP) paragraphe = b;
    ASSERT_NE(paragraphe, nullptr);
    // The height at the view's width, kept to compare with the narrow measure and to check that
    // the view comes back to it.
    const int hauteurVue = paragraphe->FRects.at(0).Hauteur();
    int appels = 0;
    int hauteurMesuree = 0;
    const TRect r = V->CalculerTailleDocument(120, [&](THtmlDocument& ADoc) {
        ++appels;
        EXPECT_EQ(&ADoc, &V->Document());
        // Inside the callback the narrow layout is in FCalcRects. A failing ASSERT only leaves the
        // lambda; the measured height then stays 0 and the check after the call fails too.
        ASSERT_FALSE(paragraphe->FCalcRects.empty());
        hauteurMesuree = paragraphe->FCalcRects[0].Hauteur();
    });
    EXPECT_EQ(appels, 1);
    EXPECT_GT(hauteurMesuree, hauteurVue) << "narrower, the text takes more lines";
    EXPECT_GE(r.Bottom, hauteurMesuree);
    EXPECT_EQ(paragraphe->FRects.at(0).Hauteur(), hauteurVue) << "the view is drawn again";
    // Without a callback, the same measure.
    EXPECT_EQ(V->CalculerTailleDocument(120), r);
}

}  // namespace
}  // namespace vx
