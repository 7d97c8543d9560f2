// The stand-alone bars and the button's action: the scroll codes the
// native bar's actions give, the range rules and the declined change of
// the scroll bar; the filled part of the progress bar; the track bar's
// position and OnChange; the action a click executes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/controles/Action.h"
#include "ui/window/controles/BarreCurseur.h"
#include "ui/window/controles/BarreDefilement.h"
#include "ui/window/controles/BarreProgression.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

// The code is used directly as an index, so the names must stay in the order of the TScrollCode
// values.
const char* NomCode(TScrollCode ACode) {
    static const char* const kNoms[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Position",
                                        "Track",  "Top",      "Bottom", "EndScroll"};
    return kNoms[ACode];
}

// A bar that declines every change while Refuser is set.
class TBarreRefus : public TScrollBar {
public:
    using TScrollBar::TScrollBar;
    bool Refuser = false;

protected:
    // Refusing takes the change back and skips the base method, so OnChange is not called for it.
    void Change() override {
        if (Refuser) {
            AnnulerChangement();
            return;
        }
        TScrollBar::Change();
    }
};

class Barres : public tests::TestFenetres {
protected:
    Barres() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
        Barre = new TBarreRefus(Forme.get());
        Barre->SetParent(Forme.get());
        Barre->SetBounds(10, 10, 200, 17);
        // The arguments are position, minimum and maximum, in that order.
        Barre->SetParams(0, 0, 100);
        // The handlers are attached after the set-up, so the journal and the counter start empty.
        // An entry joins the code and the proposed position, as in LineDown:1.
        Barre->OnScroll = [this](TControl*, TScrollCode ACode, int& APosition) {
            Journal.push_back(std::string(NomCode(ACode)) + ":" + std::to_string(APosition));
        };
        Barre->OnChange = [this](TControl*) { ++Changements; };
    }
    ~Barres() override {
        // The form goes while the members its handlers write to still exist, and pumping then lets
        // pending events run before the base class is torn down.
        Forme.reset();
        Pomper();
    }
    // Kept out of the constructor because some tests change the bar before it has a window.
    void Montrer() {
        Forme->Show();
        Pomper();
    }
    // The cast is not checked, and the widget is there only once the window exists, so tests call
    // Montrer first.
    QScrollBar* Native() const { return static_cast<QScrollBar*>(Barre->Widget()); }
    // Where the native bar draws its thumb now.
    QRect Curseur() const {
        // The options the bar paints with, from its public state (its own
        // initStyleOption is protected).
        const QScrollBar* barre = Native();
        QStyleOptionSlider option;
        option.initFrom(barre);
        option.subControls = QStyle::SC_None;
        option.activeSubControls = QStyle::SC_None;
        option.orientation = barre->orientation();
        // The style reads this flag beside the orientation field, as Qt's own bar sets both.
        if (barre->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        option.minimum = barre->minimum();
        option.maximum = barre->maximum();
        option.sliderPosition = barre->sliderPosition();
        option.sliderValue = barre->value();
        option.singleStep = barre->singleStep();
        option.pageStep = barre->pageStep();
        option.upsideDown = barre->invertedAppearance();
        return barre->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                              QStyle::SC_ScrollBarSlider, barre);
    }

    std::unique_ptr<TForm> Forme;
    TBarreRefus* Barre = nullptr;
    std::vector<std::string> Journal;
    int Changements = 0;
};

TEST_F(Barres, LesTouchesDonnentLesCodesDePasEtDeBout) {
    Montrer();
    Barre->LargeChange = 10;
    struct Cas {
        Qt::Key Touche;
        const char* Attendu;
        int Position;
    };
    // The rows form one walk and depend on their order: 0, 1, 11, 10, 0, 100, 0. Page steps use
    // the LargeChange of 10.
    const Cas cas[] = {{Qt::Key_Right, "LineDown:1", 1}, {Qt::Key_PageDown, "PageDown:11", 11},
                       {Qt::Key_Left, "LineUp:10", 10},  {Qt::Key_PageUp, "PageUp:0", 0},
                       {Qt::Key_End, "Bottom:100", 100}, {Qt::Key_Home, "Top:0", 0}};
    for (const Cas& c : cas) {
        Journal.clear();
        tests::Taper(Native(), c.Touche, {});
        // A key gives exactly one code, with no end code after it; the check also guards the read
        // of Journal[0].
        ASSERT_EQ(Journal.size(), 1u) << c.Attendu;
        EXPECT_EQ(Journal[0], c.Attendu);
        EXPECT_EQ(Barre->Position(), c.Position) << c.Attendu;
        EXPECT_EQ(Native()->value(), c.Position) << c.Attendu;
    }
}

TEST_F(Barres, LeCurseurTireDonneTrackPuisPositionEtFin) {
    Montrer();
    // The thumb is located before the press, since it moves during the drag.
    const QPoint depart = Curseur().center();
    tests::Souris(Native(), QEvent::MouseButtonPress, depart, 1000);
    tests::Souris(Native(), QEvent::MouseMove, depart + QPoint(30, 0), 1010);
    tests::Souris(Native(), QEvent::MouseMove, depart + QPoint(60, 0), 1020);
    tests::Souris(Native(), QEvent::MouseButtonRelease, depart + QPoint(60, 0), 1030);
    // Two moves, the final position and the end code make at least four entries.
    ASSERT_GE(Journal.size(), 4u);
    const int fin = Barre->Position();
    EXPECT_GT(fin, 0);
    // Writing i + 2 < size avoids subtracting from an unsigned size. The last two entries are left
    // out, as they carry the other codes.
    for (std::size_t i = 0; i + 2 < Journal.size(); ++i)
        EXPECT_EQ(Journal[i].rfind("Track:", 0), 0u) << Journal[i];
    EXPECT_EQ(Journal[Journal.size() - 2], "Position:" + std::to_string(fin));
    EXPECT_EQ(Journal.back(), "EndScroll:" + std::to_string(fin));
    EXPECT_EQ(Native()->value(), fin);
}

TEST_F(Barres, UnClicSurUneFlecheFinitAuRelachement) {
    Montrer();
    // The right arrow is the last bar-high square of a horizontal bar.
    const QPoint fleche(Native()->width() - Native()->height() / 2, Native()->height() / 2);
    // The press makes the step at once; the release adds only the end code, at the position
    // reached.
    tests::Souris(Native(), QEvent::MouseButtonPress, fleche, 2000);
    tests::Souris(Native(), QEvent::MouseButtonRelease, fleche, 2010);
    ASSERT_EQ(Journal.size(), 2u);
    EXPECT_EQ(Journal[0], "LineDown:1");
    EXPECT_EQ(Journal[1], "EndScroll:1");
}

TEST_F(Barres, LaMoletteFaitDesPasPasUnTrack) {
    Montrer();
    Barre->SetPosition(50);
    struct Cas {
        int Delta;
        std::vector<std::string> Attendu;
    };
    // The cases follow on from 50. One notch is 120: -120 steps down to 51, 240 steps up twice to
    // 49, and a quarter notch of 30 still gives a full step to 48.
    const Cas cas[] = {
        {-120, {"LineDown:51"}}, {240, {"LineUp:50", "LineUp:49"}}, {30, {"LineUp:48"}}};
    for (const Cas& c : cas) {
        Journal.clear();
        const QPointF centre(Native()->width() / 2.0, Native()->height() / 2.0);
        QWheelEvent molette(centre, Native()->mapToGlobal(centre), QPoint(), QPoint(0, c.Delta),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Native(), &molette);
        EXPECT_EQ(Journal, c.Attendu) << c.Delta;
    }
    EXPECT_EQ(Barre->Position(), 48);
}

TEST_F(Barres, LeGestionnaireDeDefilementChoisitLaPosition) {
    // The position is passed by reference: the step proposes 1, but the handler's 42 is what the
    // bar takes.
    Barre->OnScroll = [](TControl*, TScrollCode, int& APosition) { APosition = 42; };
    Barre->Defiler(scLineDown, 1);
    EXPECT_EQ(Barre->Position(), 42);
    EXPECT_EQ(Changements, 1);
    // The end code moves nothing, whatever the handler says.
    Barre->Defiler(scEndScroll, 42);
    Barre->OnScroll = [](TControl*, TScrollCode, int& APosition) { APosition = 7; };
    // The handler now answers 7, and the position still has to stay at 42.
    Barre->Defiler(scEndScroll, 42);
    EXPECT_EQ(Barre->Position(), 42);
}

TEST_F(Barres, UnChangementRefuseLaisseLaBarreOuElleEtait) {
    Montrer();
    Barre->SetPosition(30);
    ASSERT_EQ(Changements, 1);
    // The accepted move to 30 has been counted once; from here neither the code nor the keyboard
    // may add to that count.
    Barre->Refuser = true;
    Barre->SetPosition(60);
    tests::Taper(Native(), Qt::Key_Right, {});
    EXPECT_EQ(Barre->Position(), 30);
    // The key reaches the Qt bar first, so its value must be put back along with the control's.
    EXPECT_EQ(Native()->value(), 30);
    EXPECT_EQ(Changements, 1);
}

TEST_F(Barres, LesBornesEtLaPage) {
    Barre->SetPageSize(20);
    // The thumb covers 20 of the 101 values: the last position is 81.
    EXPECT_EQ(Barre->PositionMax(), 81);
    Barre->SetPosition(95);
    // 95 is inside the range but past the last position the page allows, so it is brought back to
    // 81.
    EXPECT_EQ(Barre->Position(), 81);
    // A page larger than Max is ignored; a Max below the page or below Min
    // is refused and changes nothing.
    Barre->SetPageSize(150);
    EXPECT_EQ(Barre->PageSize(), 20);
    // 10 is below the page of 20; in the next call the minimum of 50 is above the maximum of 40.
    EXPECT_THROW(Barre->SetParams(0, 0, 10), EInvalidOperation);
    EXPECT_THROW(Barre->SetParams(0, 50, 40), EInvalidOperation);
    // The checks after the two exceptions show that no part of the refused values was stored.
    EXPECT_EQ(Barre->Min(), 0);
    EXPECT_EQ(Barre->Max(), 100);
    EXPECT_EQ(Barre->Position(), 81);
    // -5 is below the new minimum and is raised to 10 instead of being refused.
    Barre->SetParams(-5, 10, 60);
    EXPECT_EQ(Barre->Position(), 10);
    Montrer();
    EXPECT_EQ(Native()->minimum(), 10);
    // The Qt maximum is the last position and not Max: 60 - 20 + 1 = 41.
    EXPECT_EQ(Native()->maximum(), 41);
    EXPECT_EQ(Native()->pageStep(), 20);
}

TEST_F(Barres, LeSensTourneLaBarre) {
    // Width and height trade places, 200 by 17 becoming 17 by 200, before a window exists.
    Barre->SetKind(sbVertical);
    EXPECT_EQ(Barre->Width(), 17);
    EXPECT_EQ(Barre->Height(), 200);
    Montrer();
    EXPECT_EQ(Native()->orientation(), Qt::Vertical);
}

TEST(BarreProgression, LaPartRemplieSuitLaPosition) {
    TProgressBar barre(nullptr);
    barre.SetBounds(0, 0, 202, 17);  // 200 pixels inside the frame
    struct Cas {
        int Min, Max, Position, Largeur;
    };
    // Position 50 in 0..200 fills a quarter, 50 of 200 pixels. 150 and -10 fall outside 0..100 and
    // give full and empty, and the equal bounds 30..30 must give 0 although the range to divide by
    // is zero.
    const Cas cas[] = {{0, 100, 50, 100},  {0, 200, 50, 50}, {100, 200, 150, 100},
                       {0, 100, 150, 200}, {0, 100, -10, 0}, {30, 30, 30, 0}};
    for (const Cas& c : cas) {
        barre.SetMin(c.Min);
        barre.SetMax(c.Max);
        barre.SetPosition(c.Position);
        EXPECT_EQ(barre.RectangleRempli().Largeur(), c.Largeur)
            << c.Min << ".." << c.Max << " @" << c.Position;
    }
    barre.SetMin(0);
    // Asked for -5 with a minimum of 0, the bar is expected to end with a maximum of 0.
    barre.SetMax(-5);
    EXPECT_EQ(barre.Max(), 0);
}

TEST_F(Barres, LeCurseurSuitSaPositionEtLeDit) {
    auto* curseur = new TTrackBar(Forme.get());
    curseur->SetParent(Forme.get());
    curseur->SetTop(40);
    int changements = 0;
    curseur->OnChange = [&](TControl*) { ++changements; };
    curseur->SetPosition(4);
    // Setting the same position again is no change. With 25 brought back to the upper bound of 10,
    // OnChange has run twice in all.
    curseur->SetPosition(4);
    curseur->SetPosition(25);
    EXPECT_EQ(curseur->Position(), 10);
    EXPECT_EQ(changements, 2);
    Montrer();
    auto* natif = static_cast<QSlider*>(curseur->Widget());
    EXPECT_EQ(natif->value(), 10);
    // A step made in the Qt slider comes back to the control and counts as a change too.
    tests::Taper(natif, Qt::Key_Left, {});
    EXPECT_EQ(curseur->Position(), 9);
    EXPECT_EQ(changements, 3);
    // Lowering the maximum pulls the position down from 9 to 5 and is passed on to the Qt slider.
    curseur->SetMax(5);
    EXPECT_EQ(curseur->Position(), 5);
    EXPECT_EQ(natif->maximum(), 5);
}

TEST_F(Barres, UnClicExecuteLActionDuBouton) {
    auto* bouton = new TButton(Forme.get());
    bouton->SetParent(Forme.get());
    auto* action = new TBasicAction(Forme.get());
    int executions = 0, clics = 0;
    action->OnExecute = [&](TBasicAction* A) {
        EXPECT_EQ(A, action);
        ++executions;
    };
    bouton->SetAction(action);
    bouton->Click();
    EXPECT_EQ(executions, 1);
    // With no OnClick on the button, the click would go to the action; disabled, the action must
    // not run.
    action->Enabled = false;
    bouton->Click();
    EXPECT_EQ(executions, 1);
    // The button's own OnClick wins over its action.
    action->Enabled = true;
    bouton->OnClick = [&](TControl*) { ++clics; };
    bouton->Click();
    EXPECT_EQ(executions, 1);
    EXPECT_EQ(clics, 1);
    // With the handler gone, a click can only go to the action, which is then destroyed while
    // still linked.
    bouton->OnClick = nullptr;
    delete action;
    // The button must have dropped its link, otherwise the last click would reach a deleted
    // object.
    EXPECT_EQ(bouton->Action(), nullptr);
    bouton->Click();
}

}  // namespace
}  // namespace vx
