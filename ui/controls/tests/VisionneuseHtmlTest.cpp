// The HTML viewer: layout and size caps, scrolling past 16 bits, the zoom
// label, the selection and its text, inline controls, links and their
// hover underline, driven through its interface and sent Qt events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/VisionneuseEssai.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Adds synthetic Qt input and lookups in the laid-out document to the shared fixture. The lookups
// return document coordinates while the mouse helpers take client ones. The two agree while the
// view is at the top, which is why many tests click on Milieu(Mot(...)) directly; once the view
// has scrolled, the point has to go through Client.
class Visionneuse : public tests::TestVisionneuse {
protected:
    QWidget* W() const { return V->Widget(); }

    void Souris(QEvent::Type AType, QPoint AP, Qt::MouseButton AB, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, AP, W()->mapToGlobal(AP), AB, ABoutons, Qt::NoModifier);
        // Qt event timestamps are in milliseconds. Stamping each event 1000 after the last
        // (101000, 102000 and so on) keeps two clicks at one point seconds apart, too far to pass
        // for a double click by their time.
        e.setTimestamp(FInstant += 1000);
        QApplication::sendEvent(W(), &e);
    }
    void Cliquer(QPoint AP) {
        Souris(QEvent::MouseButtonPress, AP, Qt::LeftButton, Qt::LeftButton);
        Souris(QEvent::MouseButtonRelease, AP, Qt::LeftButton, Qt::NoButton);
    }
    // The drag goes through its midpoint, so the viewer gets two moves with the button held rather
    // than a single jump. The release carries no held button, as Qt's own releases do once the
    // last button is up.
    void Glisser(QPoint ADe, QPoint AA) {
        Souris(QEvent::MouseButtonPress, ADe, Qt::LeftButton, Qt::LeftButton);
        const QPoint milieu = (ADe + AA) / 2;
        Souris(QEvent::MouseMove, milieu, Qt::NoButton, Qt::LeftButton);
        Souris(QEvent::MouseMove, AA, Qt::NoButton, Qt::LeftButton);
        Souris(QEvent::MouseButtonRelease, AA, Qt::LeftButton, Qt::NoButton);
    }
    void Survoler(QPoint AP) { Souris(QEvent::MouseMove, AP, Qt::NoButton, Qt::NoButton); }
    // An angle delta of 120 is one wheel notch, positive when turned away from the user, which
    // scrolls up or zooms in. The pixel delta is left null, so the angle alone carries the
    // movement.
    void Molette(int ADelta, Qt::KeyboardModifiers AMod) {
        const QPoint p(100, 100);
        QWheelEvent e(p, W()->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton, AMod,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(W(), &e);
    }
    void Touche(int AKey, Qt::KeyboardModifiers AMod = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, AKey, AMod);
        QApplication::sendEvent(W(), &e);
        QKeyEvent r(QEvent::KeyRelease, AKey, AMod);
        QApplication::sendEvent(W(), &r);
    }
    // The conversion to RGB32 makes the pixels opaque, so a pixel or a whole picture compares with
    // an expected colour without its alpha getting in the way.
    QImage Capture() {
        V->Update();
        return W()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The text inline whose text is ATexte, and its piece that holds AMot.
    THtmlInLine* Texte(StringView ATexte) {
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (auto* t = dynamic_cast<THtmlInLine*>(n);
                t && t->FInLineType == hiText && t->GetClearText() == ATexte)
                return t;
        ADD_FAILURE() << "no such text";
        return nullptr;
    }
    // Pieces are compared trimmed because a piece keeps the space that follows its word: "beta"
    // finds "beta ". A piece and its rectangle share the same index in FTextArray and FRects. The
    // first match in the flat list wins, so a word looked up should not occur earlier in the
    // source.
    TRect Mot(StringView AMot) {
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (auto* t = dynamic_cast<THtmlInLine*>(n); t && t->FInLineType == hiText)
                for (std::size_t i = 0; i < t->FTextArray.size(); ++i)
                    if (Trim(t->FTextArray[i]) == AMot) return t->FRects[i];
        // ADD_FAILURE marks the test as failed and carries on; the ASSERT macros would not compile
        // in a function that returns a value. The caller therefore goes on with an empty
        // rectangle.
        ADD_FAILURE() << "no such word";
        return {};
    }
    // The index counts inputs alone, from 0, in the order of the flat list: the counter is reached
    // after the type test, so the texts between the inputs do not shift it.
    THtmlInLine* Entree(int AIndex) {
        int i = 0;
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (auto* e = dynamic_cast<THtmlInLine*>(n); e && e->FInLineType == hiInput)
                if (i++ == AIndex) return e;
        ADD_FAILURE() << "no such input";
        return nullptr;
    }
    static QPoint Milieu(const TRect& R) {
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
};

TEST_F(Visionneuse, UnDocumentCourtNAPasDeBarreEtGardeSaPlace) {
    V->SetHTMLString(u"<p>Bonjour</p>");
    EXPECT_FALSE(V->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(V->VertScrollBar().Position(), 0);
    EXPECT_EQ(V->Width(), 420);
    // The document never runs under the bar's place, shown or not.
    const int sb = V->GetScrollBarWidth();
    EXPECT_EQ(sb, 17);
    const TRect mot = Mot(u"Bonjour");
    EXPECT_LE(mot.Right, 420 - sb);
    V->SetColor(clRed);
    const QImage img = Capture();
    // x = 415 lies in the strip from 403 to 419 that a 17-pixel bar takes at the right of a
    // 420-pixel control. With the bar hidden, that strip must show the control's colour.
    EXPECT_EQ(img.pixel(420 - 5, 150), CouleurVersQRgb(clRed)) << "the bar's strip in Color";
}

TEST_F(Visionneuse, LesBornesDonnentLaLargeurDeDispositionEtLaTailleDuControle) {
    String long_;
    for (int i = 0; i < 40; ++i) long_ += u"mot" + String(1, char16_t(u'a' + i % 26)) + u" ";
    // A zero leaves its direction without a cap: here the width is held to 300 while the height
    // follows the text, hence no bar below. The second half of the test swaps the two.
    V->SetTailleMax(300, 0);
    V->SetHTMLString(u"<p>" + long_ + u"</p>");
    const int sb = V->GetScrollBarWidth();
    // The furthest right edge of the text is checked from both sides. With a 17-pixel bar it must
    // lie above 233 and at most at 283: a layout that ignored the cap would pass the upper limit,
    // and one wrapped much too early would stay under the lower one.
    int droite = 0;
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (THtmlDocument::TestInLineType(n, {hiText}))
            for (const TRect& r : n->FRects) droite = std::max(droite, r.Right);
    EXPECT_LE(droite, 300 - sb) << "laid out 300 - bar wide";
    EXPECT_GT(droite, 300 - sb - 50) << "and wrapped near that width";
    // The control takes the width the text really used, not the cap itself. The bar's place is
    // added even though the bar is hidden, so its appearance would not change the wrapping.
    EXPECT_EQ(V->Width(), V->CalculerTailleDocument(300).Right + sb)
        << "the used width plus the bar";
    EXPECT_FALSE(V->VertScrollBar().IsScrollBarVisible());

    // A height cap: the control is that high and scrolls.
    V->SetTailleMax(0, 40);
    V->SetHTMLString(u"<p>" + long_ + u"</p>");
    EXPECT_EQ(V->Height(), 40);
    EXPECT_TRUE(V->VertScrollBar().IsScrollBarVisible());
    V->LayoutDocument(1);
    EXPECT_EQ(V->VertScrollBar().Position(), V->VertScrollBar().PositionMax());
    // Without this, the equality above would also hold for a bar with no travel, where position
    // and maximum are both 0.
    EXPECT_GT(V->VertScrollBar().Position(), 0);
}

TEST_F(Visionneuse, LeZoomAffichePasAPasAvecLeSeparateurDesReglages) {
    V->SetHTMLString(u"<p>Un texte assez long pour le zoom</p>");
    const struct {
        int Delta;
        const char16_t* Libelle;
        float Facteur;
    } kPas[] = {{120, u"X 2", 2},  {120, u"X 3", 3},        {-120, u"X 2", 2},
                {-120, u"X 1", 1}, {-120, u"X 0,50", 0.5f}, {-120, u"X 0,25", 0.25f}};
    // The steps build on one another, each starting from the factor the row before left. From 1
    // upwards a notch adds or removes 1, giving 2, 3, 2, 1; below 1 it halves, giving 0.5 then
    // 0.25. Whole factors are written without decimals, the others with two and a comma. The label
    // is read straight after the notch because it disappears once the zoom has rested.
    for (const auto& pas : kPas) {
        Molette(pas.Delta, Qt::ControlModifier);
        EXPECT_EQ(V->LibelleZoom(), String(pas.Libelle));
        EXPECT_FLOAT_EQ(V->Document().FZoomFactor, pas.Facteur);
    }
    // The label goes once the zoom has rested, and the document is laid out
    // at its new size.
    EXPECT_TRUE(tests::PomperJusqua([&] { return V->LibelleZoom().empty(); }, 3000));
    Touche(Qt::Key_0, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(V->Document().FZoomFactor, 1);
    EXPECT_EQ(V->VertScrollBar().Position(), 0);
}

TEST_F(Visionneuse, UnPetitControleNeZoomePas) {
    V->SetBounds(10, 10, 120, 60);
    V->SetHTMLString(u"<p>Court</p>");
    // The same notch gives "X 2" in the 420 by 300 viewer. At 120 by 60 it must do nothing,
    // neither show a label nor change the factor behind it.
    Molette(120, Qt::ControlModifier);
    EXPECT_TRUE(V->LibelleZoom().empty());
    EXPECT_FLOAT_EQ(V->Document().FZoomFactor, 1);
}

// Nine distinct words on three lines, so Mot finds each of them without ambiguity and the number
// of selected pieces can be worked out by hand.
const char16_t* kTroisLignes = u"<p>alpha beta gamma<br>delta epsilon zeta<br>eta theta iota</p>";

TEST_F(Visionneuse, UnGlisserSurTroisLignesPrendLesBonsMorceauxDansLesDeuxSens) {
    V->SetHTMLString(kTroisLignes);
    const QPoint beta =
        Client({(Mot(u"beta").Left + Mot(u"beta").Right) / 2, Milieu(Mot(u"beta")).y()});
    const QPoint theta = Client({Milieu(Mot(u"theta")).x(), Milieu(Mot(u"theta")).y()});
    // The drag starts and ends in the middle of a word, yet pieces are taken whole. A piece keeps
    // its trailing space unless it ends its line, so "theta " keeps it while "gamma" and "zeta"
    // are followed by the line break.
    const String attendu = u"beta gamma\r\ndelta epsilon zeta\r\neta theta ";
    Glisser(beta, theta);
    EXPECT_EQ(V->GetSelectedText(), attendu);
    // Two pieces on the first line, three on the second and two on the third.
    EXPECT_EQ(V->Selection().Count(), 7u);
    Glisser(theta, beta);
    EXPECT_EQ(V->GetSelectedText(), attendu) << "upwards, the same pieces";
    // On one line: the pieces over the span, whichever way.
    const QPoint alpha = Milieu(Mot(u"alpha"));
    Glisser(beta, alpha);
    EXPECT_EQ(V->GetSelectedText(), u"alpha beta ");
    // A plain click clears it.
    Cliquer(alpha);
    EXPECT_TRUE(V->Selection().Empty());
    EXPECT_EQ(V->GetSelectedText(), u"");
}

TEST_F(Visionneuse, UneSelectionFaiteApresDefilementSuitLeTexte) {
    V->SetColor(clWhite);
    String source;
    for (int i = 1; i <= 60; ++i) source += u"<p>Ligne " + IntToStr(i) + u" mot</p>";
    V->SetHTMLString(source);
    // A selection over the whole document takes what the view does not show.
    Touche(Qt::Key_A, Qt::ControlModifier);
    const String tout = V->GetSelectedText();
    // Thirteen characters are the eleven of "Ligne 1 mot" and its line break. The fourteen at the
    // other end are a line break and the twelve of "Ligne 60 mot", which shows that nothing
    // follows the last line.
    EXPECT_EQ(tout.substr(0, 13), u"Ligne 1 mot\r\n");
    EXPECT_EQ(tout.substr(tout.size() - 14), u"\r\nLigne 60 mot");
    V->DefinirPosition(300);
    ASSERT_EQ(V->VertScrollBar().Position(), 300);
    // The first two lines of text below the view's top.
    std::vector<THtmlInLine*> vues;
    // Asking for a top beyond 310 when the view starts at 300 leaves out a line cut by the view's
    // edge, so the drag begins on text that is fully visible.
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (auto* t = dynamic_cast<THtmlInLine*>(n);
            t && t->FInLineType == hiText && !t->FRects.empty() && t->FRects[0].Top > 310)
            vues.push_back(t);
    ASSERT_GE(vues.size(), 2u);
    const TRect debut = vues[0]->FRects.at(0);
    // Each line has the pieces "Ligne ", its number and "mot", so index 2 is the last word and the
    // drag covers both lines from end to end.
    const TRect fin = vues[1]->FRects.at(2);
    Glisser(Client({Milieu(debut).x(), Milieu(debut).y()}),
            Client({Milieu(fin).x(), Milieu(fin).y()}));
    const String attendu = vues[0]->GetClearText() + u"\r\n" + vues[1]->GetClearText();
    EXPECT_EQ(V->GetSelectedText(), attendu);
    // Scrolled further, the highlight moves with its text.
    Molette(-120, Qt::NoModifier);
    const int position = V->VertScrollBar().Position();
    // One notch towards the user moves the view by exactly one bar increment. The pixel checks
    // below subtract this new position, since the rectangles stay in document coordinates.
    ASSERT_EQ(position, 300 + V->VertScrollBar().Increment);
    EXPECT_EQ(V->GetSelectedText(), attendu);
    const QImage img = Capture();
    const QRgb hl = CouleurVersQRgb(ColorToRGB(clHighlight));
    const QRgb vu = img.pixel(debut.Left - 1, debut.Top - position);
    // The sample sits one pixel left of the first word, inside the highlight but clear of the ink.
    // The expected blue is the highlight at alpha 48 over white: 207 is 255 - 48 and the 127
    // rounds to the nearest. A highlight blue of 0 gives 52912 / 255 = 207, and one of 255 stays
    // 255.
    EXPECT_NEAR(qBlue(vu), (255 * 207 + qBlue(hl) * 48 + 127) / 255, 2);
    // Three rows higher the page is white again, so the tint measured above belongs to the
    // selected line and not to the whole background.
    EXPECT_EQ(img.pixel(debut.Left - 1, debut.Top - position - 3), CouleurVersQRgb(clWhite));
}

TEST_F(Visionneuse, ToutSelectionnerPuisCopierJointLesLignesSansFinDeLigne) {
    V->SelectAll();
    EXPECT_TRUE(V->Selection().Empty()) << "no document, nothing";
    V->SetHTMLString(kTroisLignes);
    // Goes through the keyboard, where the call at the start of the test used the method directly.
    Touche(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(V->GetSelectedText(), u"alpha beta gamma\r\ndelta epsilon zeta\r\neta theta iota");
}

TEST(SelectionVisionneuse, LeTexteSautUneLigneParHautSansFinEtSansMorceauVide) {
    TListTxtInfo l;
    // The pieces are added out of reading order, as a selection could gather them. Rectangles are
    // given as left, top, right, bottom.
    l.Ajouter(u"c", {0, 40, 5, 50});
    l.Ajouter(u"a ", {0, 0, 10, 10});
    l.Ajouter(u"", {10, 20, 12, 30});
    l.Ajouter(u"b", {10, 0, 20, 10});
    l.Ajouter(u"dup", {10, 0, 20, 10});
    l.Ajouter(u"x", {0, 20, 9, 30});
    l.Trier();
    // Six pieces went in. "b" and "dup" have the same rectangle, so one of them goes, and the text
    // below shows that "b" stays.
    EXPECT_EQ(l.Count(), 5u) << "one piece per rectangle";
    // The tops 0, 20 and 40 make three lines, and "a " comes before "b" by its left edge. The
    // empty piece shares the top of "x", so it adds neither text nor a line of its own.
    EXPECT_EQ(TexteSelection(l), u"a b\r\nx\r\nc");
}

TEST_F(Visionneuse, UnClicSurUnRadioDecocheCeuxDeSonNomEtPrevientUneFois) {
    V->SetHTMLString(
        u"<p><input type=\"radio\" name=\"g\" checked=\"checked\"> un "
        u"<input type=\"radio\" name=\"g\"> deux <input type=\"radio\" name=\"h\" "
        u"checked=\"checked\"> autre</p>");
    int changes = 0;
    V->OnInlineChanged = [&](TVXCustomHTMLViewer*, THtmlInLine*) { ++changes; };
    ASSERT_TRUE(Entree(0)->FChecked);
    // Checking the second radio clears the first because both are named "g"; the one named "h" is
    // outside the group. Two radios change state, yet the host is told once, for the click.
    Cliquer(Client({Milieu(Entree(1)->FRects[0]).x(), Milieu(Entree(1)->FRects[0]).y()}));
    EXPECT_FALSE(Entree(0)->FChecked);
    EXPECT_TRUE(Entree(1)->FChecked);
    EXPECT_TRUE(Entree(2)->FChecked) << "another name";
    EXPECT_EQ(changes, 1);
    Cliquer(Client({Milieu(Entree(1)->FRects[0]).x(), Milieu(Entree(1)->FRects[0]).y()}));
    EXPECT_TRUE(Entree(1)->FChecked) << "a radio clicked again stays checked";
}

TEST_F(Visionneuse, UnClicSurUnControleDesactiveNeDonneQueLeTestDuClic) {
    V->SetHTMLString(u"<p><input type=\"checkbox\" disabled=\"disabled\"> non</p>");
    // The three counters follow one click through its stages: the hit test, the release and the
    // change of the control. On a disabled input the click must stop after the first.
    int clics = 0, relaches = 0, changes = 0;
    V->OnHitTestClick = [&](auto*, TShiftState, const auto&, const auto&) { ++clics; };
    V->OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int, int) { ++relaches; };
    V->OnInlineChanged = [&](TVXCustomHTMLViewer*, THtmlInLine*) { ++changes; };
    Cliquer(Client({Milieu(Entree(0)->FRects[0]).x(), Milieu(Entree(0)->FRects[0]).y()}));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(relaches, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Entree(0)->FChecked);
    // Enabled, the same click checks it and the release is told.
    Entree(0)->SetDisabled(false);
    Cliquer(Client({Milieu(Entree(0)->FRects[0]).x(), Milieu(Entree(0)->FRects[0]).y()}));
    EXPECT_TRUE(Entree(0)->FChecked);
    EXPECT_EQ(changes, 1);
}

TEST_F(Visionneuse, UnRefusDeCocherLaisseLaCaseEtPasseAuClicDuNoeud) {
    V->SetHTMLString(
        u"<p><span onclick=\"noeud\"><input type=\"checkbox\"> case</span> "
        u"<input type=\"button\" value=\"Appliquer\"></p>");
    // Without this the click on the span would not reach NodeOnMouseClick. It has to come after
    // SetHTMLString, because a new source forgets the ids written for the former one.
    V->InscrireIdProcedure(u"noeud");
    bool accepter = false;
    std::vector<String> evenements;
    V->OnCanCheck = [&](auto*, THtmlInLine*, bool& AAccept, bool AChecked) {
        // The handler is asked before the box changes and gets the state to come. The first click
        // is refused, so the box is still unchecked at the second and the argument is true both
        // times.
        EXPECT_TRUE(AChecked) << "the state it would take";
        AAccept = accepter;
        evenements.push_back(u"peut");
    };
    V->OnInlineChanged = [&](auto*, THtmlInLine*) { evenements.push_back(u"change"); };
    V->NodeOnMouseClick = [&](auto*, TShiftState, const String& AId, THtmlContent*) {
        evenements.push_back(AId);
    };
    V->OnButtonClick = [&](auto*, THtmlInLine* AI) { evenements.push_back(AI->GetValue()); };
    const QPoint caseCochee = Milieu(Entree(0)->FRects[0]);
    Cliquer(caseCochee);
    EXPECT_FALSE(Entree(0)->FChecked);
    accepter = true;
    Cliquer(caseCochee);
    EXPECT_TRUE(Entree(0)->FChecked);
    // A button shows its pressed face while held, then tells its click.
    const QPoint bouton = Milieu(Entree(1)->FRects[0]);
    Souris(QEvent::MouseButtonPress, bouton, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(Entree(1)->FDown);
    Souris(QEvent::MouseButtonRelease, bouton, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(Entree(1)->FDown);
    // The refused click gives "peut" and then falls through to the span, giving "noeud". The
    // accepted one gives "peut" and "change", and the span hears nothing. The button gives its
    // value, and since it stands outside the span no node click goes with it.
    EXPECT_EQ(evenements,
              (std::vector<String>{u"peut", u"noeud", u"peut", u"change", u"Appliquer"}));
}

TEST_F(Visionneuse, UneEntreeTexteSEditeEnPlaceEtSaValeurSuitLaSaisie) {
    V->SetHTMLString(u"<p>Nom : <input type=\"text\" value=\"Dupont\"> fin</p>");
    TSuiviEditions suivi;
    SuivreEditions(suivi);
    auto ouvrir = [&] {
        Cliquer(Milieu(Entree(0)->FRects[0]));
        ASSERT_TRUE(V->IsEditing());
    };
    // Enter is sent to the editor's own widget, which has the input while an edit is open, and not
    // to the viewer. It commits the text and closes the editor.
    auto entree = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(V->Editeur()->Widget(), &e);
    };
    ouvrir();
    EXPECT_EQ(V->Editeur()->Text(), u"Dupont");
    // The input's zone is in document coordinates and is compared with the editor's bounds as it
    // is, which works because this short document is not scrolled.
    const TRect boite = Entree(0)->GetZoneRect();
    const TRect e = V->Editeur()->BoundsRect();
    EXPECT_TRUE(e.Left >= boite.Left && e.Right <= boite.Right && e.Top >= boite.Top &&
                e.Bottom <= boite.Bottom)
        << "over the input";
    V->Editeur()->SetText(u"Durand-Lefebvre");
    entree();
    EXPECT_FALSE(V->IsEditing());
    EXPECT_EQ(Entree(0)->GetValue(), u"Durand-Lefebvre");
    EXPECT_EQ(suivi.Demandes, std::vector<String>{u"Durand-Lefebvre"});
    EXPECT_EQ(suivi.Changes, 1);
    // The same text: no question, still applied and told.
    ouvrir();
    entree();
    EXPECT_EQ(suivi.Demandes.size(), 1u);
    EXPECT_EQ(suivi.Changes, 2);
    // Refused: the value stays.
    suivi.Accepter = false;
    ouvrir();
    V->Editeur()->SetText(u"");
    entree();
    // The refused text was put to the host, since it differs from the value, but neither the value
    // nor the number of changes moved. An empty text is asked about like any other.
    EXPECT_EQ(suivi.Demandes.back(), u"");
    EXPECT_EQ(Entree(0)->GetValue(), u"Durand-Lefebvre");
    EXPECT_EQ(suivi.Changes, 2);
}

TEST_F(Visionneuse, UnAjoutSeDisposeApresCinquanteMsEtMontreLaFin) {
    String source;
    for (int i = 1; i <= 40; ++i) source += u"<p>Ligne " + IntToStr(i) + u"</p>";
    V->SetHTMLString(source);
    ASSERT_TRUE(V->VertScrollBar().IsScrollBarVisible());
    const int avant = V->VertScrollBar().Range();
    EXPECT_TRUE(V->AppendHTML(u"<p>Ligne ajoutée</p>"));
    // No event has been processed since the append, so the delayed layout cannot have run and the
    // range must still be the old one. The pump on the next line lets it happen.
    EXPECT_EQ(V->VertScrollBar().Range(), avant) << "laid out later, once";
    EXPECT_TRUE(tests::PomperJusqua([&] { return V->VertScrollBar().Range() > avant; }, 2000));
    EXPECT_EQ(V->VertScrollBar().Position(), V->VertScrollBar().PositionMax());
    // A resize lays out again from the top.
    V->SetHeight(250);
    EXPECT_TRUE(tests::PomperJusqua([&] { return V->VertScrollBar().Position() == 0; }, 2000));
    // Page keys move by the client's height; without a bar nothing moves.
    Touche(Qt::Key_PageDown);
    // The view starts from 0 here, so one page lands exactly on the client's height. The forty
    // paragraphs leave enough travel for the move not to be cut short at the end.
    EXPECT_EQ(V->VertScrollBar().Position(), V->ClientHeight());
    V->SetHTMLString(u"<p>Court</p>");
    Touche(Qt::Key_PageDown);
    EXPECT_EQ(V->VertScrollBar().Position(), 0);
}

TEST(VisionneuseSansFenetre, UnRedimensionnementAvantLaFenetreSeDisposeQuandElleExiste) {
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 600, 300);
    auto* v = new TVXHTMLViewer(&forme);
    v->SetParent(&forme);
    v->SetBounds(0, 0, 500, 200);
    String texte;
    for (int i = 0; i < 30; ++i) texte += u"mot" + IntToStr(i) + u" ";
    v->SetHTMLString(u"<p>" + texte + u"</p>");
    auto droite = [&] {
        int d = 0;
        for (THtmlContent* n : v->Document().FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {hiText}))
                for (const TRect& r : n->FRects) d = std::max(d, r.Right);
        return d;
    };
    // Shows that the text was first laid out for the 500-pixel width. Without it the wait below
    // could succeed at once on a layout that had been narrow from the start.
    ASSERT_GT(droite(), 250);
    // As a design scaled to its screen: resized while it has no window.
    v->SetWidth(200);
    forme.Show();
    // The resize came before the window existed, so the new layout is awaited rather than read at
    // once. With a 17-pixel bar the text must end at 183 or before.
    EXPECT_TRUE(
        tests::PomperJusqua([&] { return droite() <= 200 - v->GetScrollBarWidth(); }, 2000));
}

TEST_F(Visionneuse, LaBulleEstLeTitreDuDernierNoeudQuiEnA) {
    V->SetHTMLString(u"<div title=\"bloc\"><p><span title=\"mot\">dedans</span> hors</p></div>");
    String bulle;
    THintInfo info;
    const TRect dedans = Mot(u"dedans");
    info.CursorPos = {Milieu(dedans).x(), Milieu(dedans).y()};
    // The hint is asked of the viewer's first child control, as the application does it: the
    // message carries a pointer to the hint record, whose position is read and whose text is
    // filled in.
    V->Controls(0)->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.HintStr, u"mot");
    const TRect hors = Mot(u"hors");
    info.CursorPos = {Milieu(hors).x(), Milieu(hors).y()};
    V->Controls(0)->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    // "dedans" lies in two titled nodes, the span and the div, and takes the nearer title. "hors"
    // has the div alone above it, as the paragraph has no title.
    EXPECT_EQ(info.HintStr, u"bloc");
}

TEST_F(Visionneuse, LeSurvolDUnLienLeSouligneJusquaCeQueLaSourisSorte) {
    V->SetHTMLString(u"<p>Voir <a href=\"https://exemple.fr\" class=\"over\">le site</a>.</p>");
    const TRect r = Mot(u"site");
    Survoler(Client({Milieu(r).x(), Milieu(r).y()}));
    ASSERT_NE(V->HoverLink(), nullptr);
    // The hovered node can be the text inside the link, so the anchor is found by climbing from
    // it. The underline is expected in that anchor's font colour.
    const THtmlContent* a = THtmlDocument::GetAHrefParent(V->HoverLink());
    ASSERT_NE(a, nullptr);
    const QRgb couleur = CouleurVersQRgb(ColorToRGB(a->GetColorFont()));
    // The last row of the word's rectangle, since Bottom is exclusive; the underline runs there.
    const QPoint souligne = Client({(r.Left + r.Right) / 2, r.Bottom - 1});
    EXPECT_EQ(Capture().pixel(souligne), couleur);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(W(), &sortie);
    // The underline may go a moment after the pointer leaves, so a new picture is taken at each
    // turn of the wait, for at most 200 ms.
    EXPECT_TRUE(tests::PomperJusqua([&] { return Capture().pixel(souligne) != couleur; }, 200));
    EXPECT_EQ(V->HoverLink(), nullptr);
}

TEST_F(Visionneuse, UnSurvolDeNoeudDonneSonEffetEtSaSortie) {
    V->SetColor(clWhite);
    V->SetHTMLString(
        u"<p><span onmouseover=\"entrer\" onmouseout=\"sortir\">zone</span> "
        u"<span onmouseover=\"forge\">ailleurs</span></p>");
    V->InscrireIdProcedure(u"entrer");
    V->InscrireIdProcedure(u"sortir");
    std::vector<String> ids;
    V->NodeOnMouseOver = [&](auto*, TShiftState, const String& AId, THtmlContent*,
                             TypeNodeOverEffect& AEffet) {
        ids.push_back(AId);
        // The handler picks the look of the hovered node through its reference argument: here a
        // tinted fill and a frame, both checked on the picture below.
        AEffet = {noeSelection, noeEncadre};
    };
    V->NodeOnMouseOut = [&](auto*, TShiftState, const String& AId, THtmlContent*) {
        ids.push_back(AId);
    };
    // The parent of the text is the span that carries the ids. The effect is drawn around the
    // span's zone, not around the word's own rectangle.
    const TRect zone = Texte(u"zone")->FParent->GetZoneRect();
    Survoler(Milieu(Mot(u"zone")));
    // One pixel further the pointer is still in the same node, so the host must not hear of a
    // second entry.
    Survoler(Milieu(Mot(u"zone")) + QPoint(1, 0));
    EXPECT_EQ(ids, std::vector<String>{u"entrer"}) << "once for the node";
    // Framed 3 px out on the left and top, 2 on the right and bottom, and
    // filled at alpha 30.
    const QImage img = Capture();
    const QRgb hl = CouleurVersQRgb(ColorToRGB(clHighlight));
    EXPECT_EQ(img.pixel(zone.Left - 3, zone.Top - 3), hl);
    // Right and Bottom are one past the zone, so + 1 is the second pixel outside it. On the other
    // side, - 3 is the third pixel out and - 4 is already clear of the frame.
    EXPECT_EQ(img.pixel(zone.Right + 1, zone.Bottom + 1), hl);
    EXPECT_NE(img.pixel(zone.Left - 4, zone.Top - 4), hl);
    const QRgb dedans = img.pixel(zone.Left - 1, zone.Top - 1);
    // The fill at alpha 30 over white, with 225 as 255 - 30. A highlight red of 0 gives 57502 /
    // 255 = 225.
    EXPECT_NEAR(qRed(dedans), (255 * 225 + qRed(hl) * 30 + 127) / 255, 2);
    // Onto a node whose id the host did not write: the out of the first,
    // nothing for the second, and the effect gone.
    Survoler(Milieu(Mot(u"ailleurs")));
    EXPECT_EQ(ids, (std::vector<String>{u"entrer", u"sortir"}));
    EXPECT_EQ(Capture().pixel(zone.Left - 3, zone.Top - 3), CouleurVersQRgb(clWhite));
}

TEST_F(Visionneuse, LaSkinDuParentColoreLeDocumentEtLEffetDeNoeudHabille) {
    // A viewer with no skinned parent keeps the neutral set.
    EXPECT_EQ(V->Document().JeuCouleur(), VXJeuxCouleurs::JeuNeutre());
    TVXSkinData skin(nullptr);
    const TJeuxCouleurs framboise = VXJeuxCouleurs::ListeJeuxCouleurs().at(2);
    skin.AffecterJeuCouleurs(framboise);
    auto* panneau = new TVXFlowPanel(Forme.get());
    panneau->SetParent(Forme.get());
    panneau->SetBounds(0, 0, 700, 500);
    panneau->SetVXSkinData(&skin);
    // Changing the parent is enough for the viewer to take up the panel's skin data and pass its
    // colour set to the document; nothing is set on the viewer itself.
    V->SetParent(panneau);
    EXPECT_EQ(V->GetVXSkinData(), &skin);
    EXPECT_EQ(V->Document().JeuCouleur(), framboise);

    V->SetColor(clWhite);
    V->SetHTMLString(u"<p><span onmouseover=\"entrer\">zone</span></p>");
    V->InscrireIdProcedure(u"entrer");
    V->NodeOnMouseOver = [&](auto*, TShiftState, const String&, THtmlContent*,
                             TypeNodeOverEffect& AEffet) {
        AEffet = {noeSelectionSkin, noeEncadre};
    };
    const TRect zone = Texte(u"zone")->FParent->GetZoneRect();
    Survoler(Milieu(Mot(u"zone")));
    const QImage img = Capture();
    const QRgb fonce = CouleurVersQRgb(framboise.CouleurFoncee);
    // With noeSelectionSkin the set's dark colour takes the place of the system highlight, for the
    // frame here and for the alpha 30 fill checked below.
    EXPECT_EQ(img.pixel(zone.Left - 3, zone.Top - 3), fonce);
    const QRgb dedans = img.pixel(zone.Left - 1, zone.Top - 1);
    EXPECT_NEAR(qGreen(dedans), (255 * 225 + qGreen(fonce) * 30 + 127) / 255, 2);
    // The skin data goes with this test: nothing may keep it.
    V->SetParent(Forme.get());
    V->ResetSkinData(false);
    delete panneau;
}

TEST_F(Visionneuse, UneCaptureMontreLaSelectionEnAlpha48EtLeLienSouligne) {
    V->SetColor(clWhite);
    V->SetHTMLString(
        u"<p>Un texte choisi</p><p>puis <a href=\"https://exemple.fr\" class=\"over\">un "
        u"lien</a> survolé</p>");
    const TRect choisi = Mot(u"choisi");
    Glisser(Milieu(Mot(u"Un")), Milieu(choisi));
    ASSERT_EQ(V->GetSelectedText(), u"Un texte choisi");
    const TRect lien = Mot(u"lien");
    Survoler(Milieu(lien));
    const QImage img = Capture();
    // QImage::save does not create missing folders, so the output folder is made first.
    fs::create_directories(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(img.save(QString::fromUtf8(VX_DOSSIER_SORTIES "/VisionneuseSelection.png")));
    // A pixel of the selection between two words: the highlight over white
    // at alpha 48, ink aside.
    const QRgb fond = CouleurVersQRgb(clWhite);
    const QRgb hl = CouleurVersQRgb(ColorToRGB(clHighlight));
    // Blends one channel of the highlight over the background at alpha 48, rounding to the
    // nearest. A background of 255 under a highlight of 120 gives 58672 / 255 = 230.
    auto melange = [](int AF, int AH) { return (AF * (255 - 48) + AH * 48 + 127) / 255; };
    // One pixel left of the last word is the space before it: selected, but with no letter drawn
    // there.
    const QPoint dedans(choisi.Left - 1, choisi.Top);
    const QRgb vu = img.pixel(dedans);
    EXPECT_NEAR(qRed(vu), melange(qRed(fond), qRed(hl)), 2);
    EXPECT_NEAR(qGreen(vu), melange(qGreen(fond), qGreen(hl)), 2);
    EXPECT_NEAR(qBlue(vu), melange(qBlue(fond), qBlue(hl)), 2);
    const THtmlContent* a = THtmlDocument::GetAHrefParent(V->HoverLink());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(img.pixel((lien.Left + lien.Right) / 2, lien.Bottom - 1),
              CouleurVersQRgb(ColorToRGB(a->GetColorFont())));
    // Outside both: the background itself.
    EXPECT_EQ(img.pixel(V->Width() - 30, V->Height() - 5), fond);
}

// The desktop's opener replaced by a script that writes down what it gets.
class LiensVisionneuse : public Visionneuse {
protected:
    std::string Ouverts() const { return FOuvreur.Ouverts(); }
    // Lives as long as the test, so the links opened during it are written to this recorder, one
    // per line in the order they were opened.
    tests::TOuvreurEnregistreur FOuvreur;
};

TEST_F(LiensVisionneuse, SeulsLesLiensWebEtCourrielSOuvrent) {
    // The web schemes are accepted whatever their case, along with mailto; the other schemes and a
    // bare path are refused.
    const struct {
        const char16_t* Lien;
        bool Ouvert;
    } kCas[] = {{u"https://exemple.fr/a", true},      {u"HTTP://exemple.fr/b", true},
                {u"mailto:support@exemple.fr", true}, {u"file:///etc/passwd", false},
                {u"javascript:alert(1)", false},      {u"/usr/bin/xterm", false},
                {u"smb://serveur/partage", false},    {u"ftp://exemple.fr", false}};
    std::string attendu;
    for (const auto& c : kCas) {
        EXPECT_EQ(V->OpenURL(c.Lien), c.Ouvert) << Utf16VersUtf8(c.Lien);
        if (c.Ouvert) attendu += Utf16VersUtf8(c.Lien) + "\n";
    }
    // Holds the accepted links in table order and nothing else, so a refused link that still
    // reached the opener would show here even if OpenURL had returned false. The upper-case scheme
    // must arrive as it was written.
    EXPECT_EQ(Ouverts(), attendu);
}

TEST_F(LiensVisionneuse, UnClicSurUnLienLOuvreSaufSiLeNavigateurRefuse) {
    V->SetHTMLString(
        u"<p><a href=\"https://exemple.fr\">web</a> "
        u"<a href=\"file:///bin/sh\">local</a></p>");
    bool executer = true;
    // The handler reads the flag at the time of each click, so the same link can be let through
    // once and refused the next time.
    V->OnBeforeBrowse = [&](TVXCustomHTMLViewer*, THtmlContent*, bool& AExecute) {
        AExecute = executer;
    };
    Cliquer(Milieu(Mot(u"local")));
    Cliquer(Milieu(Mot(u"web")));
    executer = false;
    Cliquer(Milieu(Mot(u"web")));
    // Three clicks, one opening: the local link is refused for its scheme, the first click on the
    // web link passes, and the second is stopped by the handler.
    EXPECT_EQ(Ouverts(), "https://exemple.fr\n");
}

TEST_F(Visionneuse, LesIdsDeProcedureNeSontDonnesQueSiLHoteLesAEcrits) {
    V->SetHTMLString(
        u"<p><span onclick=\"ouvrir\">connu</span> "
        u"<span onclick=\"supprimer\">forge</span></p>");
    V->InscrireIdProcedure(u"ouvrir");
    std::vector<String> ids;
    V->NodeOnMouseClick = [&](auto*, TShiftState, const String& AId, THtmlContent*) {
        ids.push_back(AId);
    };
    // The id that the host did not write is clicked first. Had it been passed on, it would stand
    // ahead of "ouvrir" in the list.
    Cliquer(Milieu(Mot(u"forge")));
    Cliquer(Milieu(Mot(u"connu")));
    EXPECT_EQ(ids, std::vector<String>{u"ouvrir"});
    // A new source forgets the ids of the former one.
    V->SetHTMLString(u"<p><span onclick=\"ouvrir\">connu</span></p>");
    Cliquer(Milieu(Mot(u"connu")));
    EXPECT_EQ(ids.size(), 1u);
}

// A size in pixels is a size on a 96-DPI screen: on a denser one it grows
// with the screen, as the sizes in points around it do, whether the viewer
// was given its text before its window was scaled to the screen or after.
TEST_F(Visionneuse, UneTailleEnPixelsSuitLaDensiteDeLEcran) {
    const char16_t* kSource =
        u"<div style=\"font-size: 12px;\">Pixels</div><div style=\"font-size: 9pt;\">Points</div>";
    struct THauteurs {
        int Pixels = 0;
        int Points = 0;
    };
    // Mot searches the document of V, so the measure points V at a viewer of its own for a while.
    // It must put the fixture's viewer back before its local form is destroyed, or V would be left
    // on a viewer that goes with that form.
    TVXHTMLViewer* const fixture = V;
    auto mesurer = [&](int ADpi, bool AAvantAffichage, int APointsAttendus) {
        // Declared before the form so that it is destroyed after it: the form lives entirely under
        // the test's density, and the former one comes back when the measure ends.
        const auto dpi = tests::ReglageTemporaire(&DefinirDpi, &DpiDefini, ADpi);
        TForm forme(nullptr);
        forme.BorderStyle = bsNone;
        forme.SetBounds(0, 0, 900, 700);
        V = new TVXHTMLViewer(&forme);
        V->SetParent(&forme);
        V->SetBounds(10, 10, 840, 600);
        if (AAvantAffichage) V->SetHTMLString(kSource);
        forme.Show();
        tests::Pomper();
        if (!AAvantAffichage) V->SetHTMLString(kSource);
        // The scaled window is laid out again a moment later.
        if (APointsAttendus > 0)
            tests::PomperJusqua(
                [&] { return std::abs(Mot(u"Points").Hauteur() - APointsAttendus) <= 2; }, 2000);
        const THauteurs h{Mot(u"Pixels").Hauteur(), Mot(u"Points").Hauteur()};
        V = fixture;
        return h;
    };
    const THauteurs normal = mesurer(96, false, 0);
    ASSERT_GT(normal.Pixels, 0);
    // A point is 1/72 inch, so 9 points at 96 DPI make 9 × 96 / 72 = 12 pixels.
    EXPECT_NEAR(normal.Pixels, normal.Points, 1) << "12 px and 9 pt are one size at 96 DPI";
    for (const bool avant : {true, false}) {
        SCOPED_TRACE(avant ? "text given before the window is shown" : "text given after");
        // The height expected at 192 DPI is twice the one measured at 96, so the test does not
        // depend on the font's own line height.
        const THauteurs dense = mesurer(192, avant, 2 * normal.Points);
        EXPECT_NEAR(dense.Points, 2 * normal.Points, 2) << "the window is at 192 DPI";
        EXPECT_NEAR(dense.Pixels, 2 * normal.Pixels, 2) << "12 px at 192 DPI is 24 screen pixels";
    }
}

TEST_F(Visionneuse, UnDocumentDePlusDe65535PixelsSAfficheJusquaSaFin) {
    String source;
    // Passing 65535 takes an average of about 11 pixels for each of the 6000 paragraphs, which a
    // line of text and its margins exceed.
    for (int i = 1; i <= 6000; ++i) source += u"<p>Paragraphe " + IntToStr(i) + u"</p>";
    V->SetHTMLString(source);
    EXPECT_GT(V->VertScrollBar().Range(), 65535) << "no 16-bit cap";
    Touche(Qt::Key_End);
    const int position = V->VertScrollBar().Position();
    EXPECT_EQ(position, V->VertScrollBar().PositionMax());
    const TRect dernier = Texte(u"Paragraphe 6000")->FRects.at(0);
    EXPECT_GT(dernier.Top, 65535);
    // With the line below, this requires the last paragraph to lie wholly within the view after
    // the End key, not merely to touch it.
    EXPECT_GE(dernier.Top, position);
    EXPECT_LE(dernier.Bottom, position + V->ClientHeight());
    // Its ink is on the screen, and only there.
    auto encre = [&](int APosition) {
        const QImage img = Capture();
        const QRgb fond = img.pixel(V->Width() - 30, 2);
        int n = 0;
        for (int y = dernier.Top - APosition; y < dernier.Bottom - APosition; ++y)
            for (int x = dernier.Left; x < dernier.Right; ++x)
                if (img.pixel(x, y) != fond) ++n;
        return n;
    };
    EXPECT_GT(encre(position), 20);
    // The wheel moves by the bar's step and tells the scroll; the picture
    // follows (copied from the band drawn around the view).
    int defilements = 0;
    V->OnScroll = [&](TVXCustomHTMLViewer*) { ++defilements; };
    Molette(120, Qt::NoModifier);
    // A notch away from the user scrolls up, so the position drops by one increment and the last
    // paragraph moves down by as much.
    const int apres = position - V->VertScrollBar().Increment;
    EXPECT_EQ(V->VertScrollBar().Position(), apres);
    EXPECT_EQ(defilements, 1);
    EXPECT_GT(encre(apres), 20);
    const QImage copiee = Capture();
    // The same view drawn afresh.
    V->DefinirPosition(0);
    // Position 0 is tens of thousands of pixels away, so nothing drawn there can serve on the way
    // back. The picture obtained by scrolling must equal this one, pixel for pixel.
    V->DefinirPosition(apres);
    EXPECT_EQ(copiee, Capture());
}

// A handler of the finished picture draws on the zone's canvas, in zone
// coordinates, after the document and its overlays; the canvas is only
// given while it runs.
TEST_F(Visionneuse, LApresPeintureDessineSurLeCanevasDeLaZone) {
    V->SetColor(clWhite);
    String source;
    for (int i = 1; i <= 80; ++i) source += u"<p>Paragraphe " + IntToStr(i) + u"</p>";
    V->SetHTMLString(source);
    // A paragraph below the first view, laid out once shown.
    V->DefinirPosition(800);
    Capture();
    const int position = V->VertScrollBar().Position();
    ASSERT_EQ(position, 800);
    TRect cible;
    // A top of 840 or more allows the view to be set 40 pixels above the paragraph later on
    // without going back before 800.
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (auto* t = dynamic_cast<THtmlInLine*>(n);
            t && t->FInLineType == hiText && !t->FRects.empty() && t->FRects[0].Top >= 840) {
            cible = t->FRects[0];
            break;
        }
    ASSERT_FALSE(cible.EstVide());
    int appels = 0;
    bool sansCanevas = false;
    V->OnAfterDraw = [&](TControl* ASender) {
        ++appels;
        TCanvas* canvas = V->CanvasApresDessin();
        // The handler runs during the painting, so it notes a wrong call in a flag and the test
        // asserts on it afterwards.
        if (!canvas || ASender != V) {
            sansCanevas = true;
            return;
        }
        // Over the paragraph, wherever the view is.
        const int d = V->VertScrollBar().Position();
        canvas->Brush.Style = bsSolid;
        canvas->Brush.Color = clRed;
        // The rectangle is in document coordinates and the canvas in those of the zone, hence the
        // subtraction. With the view 40 pixels above the paragraph, the red covers rows 40 to 47.
        canvas->FillRect({cible.Left, cible.Top - d, cible.Left + 12, cible.Top - d + 8});
    };
    V->DefinirPosition(cible.Top - 40);
    V->RefreshView();
    const QImage img = Capture();
    EXPECT_GT(appels, 0);
    EXPECT_FALSE(sansCanevas);
    // Outside the handler there is no canvas to draw on, so a host must ask for it at each call
    // and not keep the pointer.
    EXPECT_EQ(V->CanvasApresDessin(), nullptr);
    const QPoint dedans = Client({cible.Left + 6, cible.Top + 4});
    // The view is 40 pixels above the paragraph and the sample 4 below its top, so 44 also
    // confirms that the view reached the position asked for.
    ASSERT_EQ(dedans.y(), 44);
    EXPECT_EQ(img.pixel(dedans), CouleurVersQRgb(clRed));
    // Beside it, the picture as the document left it.
    EXPECT_NE(img.pixel(Client({cible.Left + 30, cible.Top + 4})), CouleurVersQRgb(clRed));
}

}  // namespace
}  // namespace vx
