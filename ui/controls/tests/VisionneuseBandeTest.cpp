// The HTML viewer's band: when the view leaves it, the band moves, keeps
// the pixels it still covers and paints only what it uncovers, and the
// document steps over the blocks above it. Whatever the way the view got
// to a position, it must show what a viewer opened there shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "foundation/text/ConversionsTexte.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

String Source() {
    String s;
    for (int i = 0; i < 150; ++i) {
        const String n = IntToStr(i);
        s += u"<p>Paragraph " + n + u" with <b>bold</b>, <i>italic</i> and <a href=\"#" + n +
             u"\">a link</a>, <mark>marked</mark> and long enough to wrap at this width.</p>";
        if (i % 10 == 0)
            s += u"<div style=\"border:2px solid navy;outline:3px dotted red;background-color:"
                 u"#ffffe0\">Box " +
                 n + u"</div><table border=\"1\"><tr><td rowspan=\"2\">cell " + n +
                 u"</td><td>b</td></tr><tr><td>c</td></tr></table><ul><li>item " + n +
                 u"</li></ul>";
    }
    return s;
}

class VisionneuseBande : public tests::TestReglagesRestaures {
protected:
    VisionneuseBande() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 900, 400);
        V = Ouvrir(0);
        Forme->Show();
        tests::Pomper();
        V->SetHTMLString(Source());
    }
    ~VisionneuseBande() override {
        Forme.reset();
        tests::Pomper();
    }
    TVXHTMLViewer* Ouvrir(int AGauche) {
        auto* v = new TVXHTMLViewer(Forme.get());
        v->SetParent(Forme.get());
        v->SetBounds(AGauche, 0, 420, 300);
        return v;
    }
    // The document's picture: the client left of the bar, whose arrows
    // show the state the pointer left them in.
    static QImage Capture(TVXHTMLViewer* AV) {
        AV->Update();
        const QImage image = AV->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.copy(0, 0, AV->Width() - AV->GetScrollBarWidth(), AV->ClientHeight());
    }
    void Molette(int ADelta) {
        const QPoint p(100, 100);
        QWheelEvent e(p, V->Widget()->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(V->Widget(), &e);
        V->Update();
    }
    // What a viewer opened at the position shows.
    QImage Reference(int APosition) {
        TVXHTMLViewer* r = Ouvrir(440);
        r->SetHTMLString(Source());
        r->DefinirPosition(APosition);
        const QImage image = Capture(r);
        delete r;
        return image;
    }

    std::unique_ptr<TForm> Forme;
    TVXHTMLViewer* V = nullptr;
};

TEST_F(VisionneuseBande, AViewReachedByScrollingShowsWhatAFreshOneShows) {
    ASSERT_GT(V->VertScrollBar().Range(), 6000);
    const int pas = V->VertScrollBar().Increment;
    ASSERT_GT(pas, 0);
    // About forty notches cross a visible height: the band moves several
    // times down, then back up.
    struct Mouvement {
        int Delta;
        int Crans;
    };
    int comparaisons = 0;
    for (const Mouvement m : {Mouvement{-120, 260}, Mouvement{120, 170}}) {
        for (int i = 1; i <= m.Crans; ++i) {
            Molette(m.Delta);
            if (i % 37 != 0) continue;
            const int position = V->VertScrollBar().Position();
            SCOPED_TRACE("position " + std::to_string(position));
            EXPECT_EQ(Capture(V), Reference(position));
            ++comparaisons;
        }
    }
    EXPECT_EQ(comparaisons, 11);
    // The band was drawn again further down: the document stepped over
    // what lies above it.
    EXPECT_GT(V->Document().NoeudsRepris(), 0);
}

TEST_F(VisionneuseBande, PagesAndJumpsShowWhatAFreshViewShows) {
    const int page = V->ClientHeight();
    // A page down moves the band by a third of it, a jump past it draws it
    // anew; each lands on a view a fresh viewer shows alike.
    const int positions[] = {page, 2 * page, 2 * page + 40, 6 * page, 5 * page + 7, 30, 9 * page};
    for (const int p : positions) {
        V->DefinirPosition(p);
        const int position = V->VertScrollBar().Position();
        SCOPED_TRACE("position " + std::to_string(position));
        EXPECT_EQ(Capture(V), Reference(position));
    }
}

}  // namespace
}  // namespace vx
