// Check boxes and radio buttons with HTML captions: the caption's HTML,
// links opened without toggling, wrapping at the target width, radio
// groups, the glyph's side, and a board of them saved for review.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// The first "&" before an ordinary character underlines it, a later single one is dropped, and
// "&&" gives one literal "&". In "&&&" the first two make "&amp;" and the third, with nothing
// after it, disappears. The underlined character is escaped too, as "&<" shows.
TEST(CaptionHtml, UneLegendeSimpleDevientDuHtmlEchappeAvecSaLettreSoulignee) {
    const struct {
        const char16_t* Caption;
        const char16_t* Corps;
    } cas[] = {
        {u"&Save && exit", u"<span style=\"text-decoration: underline;\">S</span>ave &amp; exit"},
        {u"Fermer", u"Fermer"},
        {u"Tout&", u"Tout"},
        {u"&Un &deux", u"<span style=\"text-decoration: underline;\">U</span>n deux"},
        {u"a &< b", u"a <span style=\"text-decoration: underline;\">&lt;</span> b"},
        {u"Ligne 1\r\nLigne &2",
         u"Ligne 1<br />Ligne <span style=\"text-decoration: "
         u"underline;\">2</span>"},
        {u"&&&", u"&amp;"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CaptionVersHTML(c.Caption, false),
                  String(u"<pre style=\"font-family: Arial;\">") + c.Corps + u"</pre>")
            << Utf16VersUtf8(c.Caption);
    // A caption declared as HTML passes through unchanged: no enclosing pre, no escaping, and its
    // "&" is not an access key.
    EXPECT_EQ(CaptionVersHTML(u"<b>&Gras</b>", true), u"<b>&Gras</b>");
}

class Cases : public tests::TestReglagesRestaures {
protected:
    // The fonts and a fixed 96 dpi are set before any control exists, because the tests expect
    // sizes in pixels, such as a height of 17, that depend on both.
    Cases() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 420, 220);
        Forme->SetColor(clWhite);
    }
    ~Cases() override {
        // The form goes first, then the events still pending are handled, and the dpi set by the
        // constructor is given up last.
        Forme.reset();
        tests::Pomper();
        DefinirDpi(0);
    }
    // The HTML flag is set before the caption, so the text is read in the right mode from the
    // start. Only a position is given: the width and height that the tests measure come from the
    // control itself.
    template <class T>
    T* Nouveau(StringView ACaption, int X, int Y, bool AHtml = false) {
        auto* c = new T(Forme.get());
        c->SetParent(Forme.get());
        c->SetLeft(X);
        c->SetTop(Y);
        c->SetHTMLCaption(AHtml);
        c->SetCaption(String(ACaption));
        return c;
    }
    void Montrer() {
        Forme->Show();
        tests::Pomper();
        Forme->Repaint();
        tests::Pomper();
    }
    // Sends one mouse event straight to the widget. The static clock moves on by 1000 ms at each
    // event, so successive clicks do not look like a double click. As Qt expects, a move carries
    // no button of its own, only the buttons held.
    static void Souris(TWinControl* AC, QEvent::Type AType, QPoint AP, Qt::MouseButtons ABoutons) {
        static quint64 temps = 1000;
        QWidget* w = AC->Widget();
        QMouseEvent e(AType, AP, w->mapToGlobal(AP),
                      AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, ABoutons,
                      Qt::NoModifier);
        e.setTimestamp(temps += 1000);
        QApplication::sendEvent(w, &e);
    }
    // The move comes first, as with a real mouse, so the control knows what is under the pointer
    // before the press.
    static void Clic(TWinControl* AC, QPoint AP) {
        Souris(AC, QEvent::MouseMove, AP, Qt::NoButton);
        Souris(AC, QEvent::MouseButtonPress, AP, Qt::LeftButton);
        Souris(AC, QEvent::MouseButtonRelease, AP, Qt::NoButton);
    }
    // The middle of the first laid-out piece of the link.
    static QPoint PointDuLien(TVXCaseHtml* AC) {
        // Only the first rectangle is used: a link wrapped over two lines has several, and the
        // middle of their union could fall outside the link. If no link has a rectangle, the
        // failure is recorded and the test goes on with the point (0, 0).
        for (THtmlContent* n : AC->Document().FFlatChildNodes)
            if (!n->FURL.empty() && !n->FRects.empty()) {
                const TRect& r = n->FRects.front();
                return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
            }
        ADD_FAILURE() << "no laid-out link";
        return {};
    }
    std::unique_ptr<TForm> Forme;
};

// The desktop's opener replaced by a script that appends its argument to
// a file.
class LienCase : public Cases {
protected:
    // The addresses opened so far, one per line, each ended by a newline; empty when nothing was
    // opened. They add up during a test, so the same text after a second click means that it
    // opened nothing.
    std::string Ouverts() const { return FOuvreur.Ouverts(); }
    tests::TOuvreurEnregistreur FOuvreur;
};

TEST_F(LienCase, UnClicSurLeLienLOuvreSansCocherLaCase) {
    auto* c = Nouveau<TVXCheckBox>(
        u"J'accepte <a href=\"https://exemple.fr/cgu\">les conditions</a> du service", 8, 8, true);
    int clics = 0;
    c->OnClick = [&](TControl*) { ++clics; };
    Montrer();
    const QPoint lien = PointDuLien(c);
    // Hovering alone must already change the cursor and set the hovered link, before any button is
    // pressed.
    Souris(c, QEvent::MouseMove, lien, Qt::NoButton);
    EXPECT_EQ(c->Cursor, crCurseurClic);
    EXPECT_NE(c->HoveredLink(), nullptr);
    Clic(c, lien);
    EXPECT_EQ(Ouverts(), "https://exemple.fr/cgu\n");
    EXPECT_FALSE(c->Checked());
    EXPECT_EQ(clics, 0);
    // Off the link: the default cursor, and a click toggles.
    Souris(c, QEvent::MouseMove, QPoint(4, 6), Qt::NoButton);
    EXPECT_EQ(c->Cursor, crDefault);
    Clic(c, QPoint(4, 6));
    EXPECT_TRUE(c->Checked());
    EXPECT_EQ(clics, 1);
}

TEST_F(LienCase, OnBeforeBrowseDecideDeLOuvertureEtDeLaBascule) {
    auto* c =
        Nouveau<TVXCheckBox>(u"Voir <a href=\"https://exemple.fr/aide\">l'aide</a>", 8, 8, true);
    // The handler reads both variables by reference, so the test changes its answer between the
    // two clicks without installing it again.
    bool executer = true, cocher = true;
    String adresse;
    c->OnBeforeBrowse = [&](TControl*, THtmlContent* AHC, bool& AExecute, bool& ACheck) {
        adresse = AHC->FURL;
        AExecute = executer;
        ACheck = cocher;
    };
    Montrer();
    Clic(c, PointDuLien(c));
    EXPECT_EQ(adresse, u"https://exemple.fr/aide");
    EXPECT_EQ(Ouverts(), "https://exemple.fr/aide\n");
    EXPECT_TRUE(c->Checked()) << "ACheck: the box toggles as well";
    executer = false;
    cocher = false;
    Clic(c, PointDuLien(c));
    EXPECT_EQ(Ouverts(), "https://exemple.fr/aide\n") << "AExecute False: nothing opened";
    // Still checked from the first click: with cocher false the second one did not toggle the box
    // back.
    EXPECT_TRUE(c->Checked());
}

TEST_F(LienCase, UnLienQuiNEstPasWebNEstJamaisLanceTelQuel) {
    auto* c = Nouveau<TVXCheckBox>(u"<a href=\"file:///usr/bin/xterm\">Ouvrir</a>", 8, 8, true);
    Montrer();
    Clic(c, PointDuLien(c));
    EXPECT_EQ(Ouverts(), "http://file:///usr/bin/xterm\n") << "only ever opened as a web address";
    EXPECT_FALSE(c->Checked());
}

TEST_F(LienCase, UnAppuiEtUnRelachementEloignesSontUnClicOrdinaire) {
    auto* c =
        Nouveau<TVXCheckBox>(u"<a href=\"https://exemple.fr/\">un lien assez long</a>", 8, 8, true);
    Montrer();
    const QPoint lien = PointDuLien(c);
    Souris(c, QEvent::MouseMove, lien, Qt::NoButton);
    Souris(c, QEvent::MouseButtonPress, lien, Qt::LeftButton);
    // The link is long enough for a point 10 pixels right of its middle to be on it still. It is
    // thus the distance between press and release that makes this an ordinary click, which toggles
    // the box and opens nothing.
    Souris(c, QEvent::MouseButtonRelease, lien + QPoint(10, 0), Qt::NoButton);
    EXPECT_EQ(Ouverts(), "");
    EXPECT_TRUE(c->Checked());
}

TEST_F(Cases, AvecWordWrapEtTargetWidth200LaLegendeSeCoupeA200) {
    const char16_t* texte =
        u"Envoyer un courriel à chaque responsable quand la publication des emplois du temps "
        u"est terminée";
    auto* ligne = Nouveau<TVXCheckBox>(texte, 8, 8);
    auto* coupee = Nouveau<TVXCheckBox>(u"", 8, 60);
    // The wrapping and the target width are in place before the text arrives, so the caption is
    // measured with them.
    coupee->SetWordWrap(true);
    coupee->SetTargetWidth(200);
    coupee->SetCaption(texte);
    EXPECT_LE(coupee->Width(), 200 + 2);
    EXPECT_GT(coupee->Width(), 150);
    EXPECT_GE(coupee->Height(), 2 * ligne->Height() - 4) << "on several lines";
    // Without WordWrap: one line, wider than the parent leaves.
    EXPECT_GT(ligne->Width(), 400);
    EXPECT_EQ(ligne->Height(), 17);
    Montrer();
    QImage planche = Forme->Widget()->grab().toImage();
    tests::SauverPlanche(planche, "CasesLegendes.png");
    // No ink right of the wrapped caption.
    int encre = 0;
    // Only the rows of the wrapped box are scanned, so the long caption above it is not counted.
    // The scan starts at 203, just past the 202 pixels allowed for the width.
    for (int y = coupee->Top(); y < coupee->Top() + coupee->Height(); ++y)
        for (int x = coupee->Left() + 203; x < planche.width(); ++x)
            encre += qGray(planche.pixel(x, y)) < 160;
    EXPECT_EQ(encre, 0);
}

TEST_F(Cases, CocherUnRadioDecocheCeuxDeSonGroupeSeulement) {
    TVXRadioButton* r[4];
    // The four buttons share one parent, so only GroupeIndex separates them: the first three are
    // in group 1 and the last in group 2.
    for (int i = 0; i < 4; ++i) {
        r[i] = Nouveau<TVXRadioButton>(u"Choix", 8, 8 + 22 * i);
        r[i]->GroupeIndex = i < 3 ? 1 : 2;
    }
    int clics = 0;
    r[1]->OnClick = [&](TControl*) { ++clics; };
    // r[0] is checked first so that checking r[2] has something to undo, while r[3], checked in
    // between, must be left alone.
    r[0]->SetChecked(true);
    r[3]->SetChecked(true);
    r[2]->SetChecked(true);
    EXPECT_FALSE(r[0]->Checked());
    EXPECT_FALSE(r[1]->Checked());
    EXPECT_TRUE(r[2]->Checked());
    EXPECT_TRUE(r[3]->Checked()) << "another group";
    Montrer();
    Clic(r[1], QPoint(5, 8));
    EXPECT_TRUE(r[1]->Checked());
    EXPECT_FALSE(r[2]->Checked());
    EXPECT_TRUE(r[3]->Checked());
    EXPECT_EQ(clics, 1);
    Clic(r[1], QPoint(5, 8));
    EXPECT_TRUE(r[1]->Checked()) << "a checked radio stays checked";
    r[1]->SetCheckedSansEvenement(false);
    // The second click counted although the radio was already checked, which makes two. The silent
    // change just above added nothing.
    EXPECT_EQ(clics, 2);
}

TEST_F(Cases, AlignementAGauchePlaceLaCaseADroite) {
    auto* c = Nouveau<TVXCheckBox>(u"Actif", 8, 8);
    EXPECT_EQ(c->GlyphRect().Left, 0);
    EXPECT_GT(c->CaptionRect().Left, c->GlyphRect().Right);
    // The sides swap: the glyph now ends at the control's right edge and the caption starts at 0,
    // where the glyph was.
    c->SetAlignment(taLeftJustify);
    EXPECT_EQ(c->GlyphRect().Right, c->Width());
    EXPECT_EQ(c->CaptionRect().Left, 0);
}

TEST_F(Cases, LeTitreDUnNoeudEstLaBulle) {
    auto* c = Nouveau<TVXCheckBox>(u"<span title=\"Précisions\">Option</span>", 8, 8, true);
    Montrer();
    const TRect r = c->CaptionRect();
    THintInfo info;
    // The point lies 8 pixels into the caption at mid height, over the text of the span that
    // carries the title.
    info.CursorPos = {r.Left + 8, (r.Top + r.Bottom) / 2};
    // The message carries the address of info, and the control writes its answer there. Perform
    // returns once the message is handled, so a local variable is enough and can be read straight
    // after.
    c->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.HintStr, u"Précisions");
    EXPECT_EQ(info.ReshowTimeout, 300);
}

}  // namespace
}  // namespace vx
