/*
 * Drives a scrolling control through its native QScrollBar and through messages sent by code, and
 * checks that both ways agree beyond 16 bits. A change of the native bar becomes a WM_VSCROLL or
 * WM_HSCROLL message, which the control's Dispatch turns into a position; the child panel then
 * moves by that amount the other way. The tests compare these stages: the message noted, the bar's
 * position, the native value and the child's place. The native bar is looked up only after the
 * form is shown and its events are pumped.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <climits>
#include <memory>
#include <vector>

#include "OutilsFenetres.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::Pomper;

// A scrolling control noting the scroll messages it gets: the code, the
// 16-bit position of WParam, and the whole one the message names.
class TBoiteNotee : public TScrollingWinControl {
public:
    // One message as it arrived. Seize and Entiere differ once the position passes 65535: for
    // 100000 they hold 34464 and 100000.
    struct TNote {
        std::uint32_t Msg;
        WPARAM Code;
        int Seize;
        int Entiere;
    };
    using TScrollingWinControl::TScrollingWinControl;
    std::vector<TNote> Notes;
    // Runs before the inherited handling; returning true ends the message there. The default lets
    // it through.
    std::function<bool(TMessage&)> Avant = [](TMessage&) { return false; };

    // The note is taken before Avant is asked, so a message that Avant holds back is still
    // counted.
    void Dispatch(TMessage& M) override {
        if (M.Msg == WM_VSCROLL || M.Msg == WM_HSCROLL) {
            Notes.push_back({M.Msg, M.WParam & 0xFFFF, static_cast<int>((M.WParam >> 16) & 0xFFFF),
                             PositionMessage(M)});
            if (Avant(M)) return;
        }
        TScrollingWinControl::Dispatch(M);
    }
};

class Defilement : public tests::TestFenetres {
protected:
    // The child starts at 10, 10 inside the box, which is why the tests expect its Top or Left to
    // be 10 minus the scroll position. The form is not shown here, so a test can set ranges first
    // or do without a window.
    Defilement() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
        Boite = new TBoiteNotee(Forme.get());
        Boite->SetBounds(0, 0, 120, 100);
        Boite->SetParent(Forme.get());
        Enfant = new TPanel(Forme.get());
        Enfant->SetBounds(10, 10, 50, 30);
        Enfant->SetParent(Boite);
    }

    // Finds the native bar by its direction among the Qt children. Gives null when there is none,
    // so callers assert on the result before using it.
    QScrollBar* Barre(Qt::Orientation AOrientation) const {
        for (QScrollBar* b : Boite->Widget()->findChildren<QScrollBar*>())
            if (b->orientation() == AOrientation) return b;
        return nullptr;
    }

    // The form alone is held by a smart pointer; it is passed to the constructors of the other
    // two, which the fixture does not delete itself.
    std::unique_ptr<TForm> Forme;
    TBoiteNotee* Boite;
    TPanel* Enfant;
};

TEST_F(Defilement, UneBarreTireeAuDelaDe65535DonneSaPositionEntiere) {
    struct Cas {
        Qt::Orientation Orientation;
        int Valeur;
    };
    // Past 32767, past 65535 (100000 reads 34464 in 16 bits), and the end.
    const Cas cas[] = {{Qt::Vertical, 40000},    {Qt::Vertical, 100000},   {Qt::Vertical, 150000},
                       {Qt::Vertical, 199900},   {Qt::Horizontal, 100000}, {Qt::Horizontal, 150000},
                       {Qt::Vertical, 65536 + 7}};
    // The same box serves each case, so the other bar's range is set to 0 and this bar's position
    // to 0 before the form is shown.
    for (const auto& c : cas) {
        const bool vertical = c.Orientation == Qt::Vertical;
        SCOPED_TRACE(testing::Message() << (vertical ? "vertical " : "horizontal ") << c.Valeur);
        TControlScrollBar& barre = vertical ? Boite->VertScrollBar() : Boite->HorzScrollBar();
        (vertical ? Boite->HorzScrollBar() : Boite->VertScrollBar()).SetRange(0);
        barre.SetRange(200000);
        barre.SetPosition(0);
        Forme->Show();
        Pomper();
        QScrollBar* native = Barre(c.Orientation);
        ASSERT_NE(native, nullptr);
        // Drops whatever the setting up sent, so that the single message expected below is the one
        // from the move.
        Boite->Notes.clear();

        native->setValue(c.Valeur);  // as the user's drag does

        EXPECT_EQ(barre.Position(), c.Valeur);
        EXPECT_EQ(vertical ? Enfant->Top() : Enfant->Left(), 10 - c.Valeur);
        EXPECT_EQ(native->value(), c.Valeur);
        ASSERT_EQ(Boite->Notes.size(), 1u);
        const auto& note = Boite->Notes[0];
        EXPECT_EQ(note.Msg, vertical ? WM_VSCROLL : WM_HSCROLL);
        EXPECT_EQ(note.Code, SB_THUMBPOSITION);
        // For 65536 + 7 the low 16 bits are just 7, a plausible but wrong position if read alone.
        EXPECT_EQ(note.Seize, c.Valeur & 0xFFFF) << "the low 16 bits, for the readers of old";
        EXPECT_EQ(note.Entiere, c.Valeur);
        TScrollInfo info;
        ASSERT_TRUE(Boite->GetScrollInfo(vertical ? sbVertical : sbHorizontal, info));
        EXPECT_EQ(info.nPos, c.Valeur);
        EXPECT_EQ(info.nTrackPos, c.Valeur);
        // nMax is the last unit included, hence the + 1: a last unit of 199999 with a page of 100
        // gives an end position of 199900.
        EXPECT_EQ(info.nMax - info.nPage + 1, barre.PositionMax());
    }
}

TEST_F(Defilement, LeGlissementSuitLePouceEtSeTermineParSaPosition) {
    Boite->VertScrollBar().SetRange(200000);
    Forme->Show();
    Pomper();
    QScrollBar* native = Barre(Qt::Vertical);
    ASSERT_NE(native, nullptr);
    // A handler holding the content back while the thumb moves.
    bool retenir = false;
    // Holds back only SB_THUMBTRACK. The closing SB_THUMBPOSITION passes even while retenir is
    // true, and that is what brings the content to 170000. The flag is captured by reference, so
    // changing it later takes effect.
    Boite->Avant = [&](TMessage& M) { return retenir && (M.WParam & 0xFFFF) == SB_THUMBTRACK; };

    native->setSliderDown(true);
    native->setSliderPosition(120000);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 120000) << "the content tracks the thumb";
    retenir = true;
    native->setSliderPosition(170000);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 120000);
    TScrollInfo info;
    ASSERT_TRUE(Boite->GetScrollInfo(sbVertical, info));
    // While the content is held back the two fields part: nPos is where the content is, nTrackPos
    // where the thumb is.
    EXPECT_EQ(info.nPos, 120000);
    EXPECT_EQ(info.nTrackPos, 170000) << "where the thumb stands";
    native->setSliderDown(false);

    // Three notes for two moves and one release; the second move is among them although its
    // message went no further.
    ASSERT_EQ(Boite->Notes.size(), 3u);
    EXPECT_EQ(Boite->Notes[0].Code, SB_THUMBTRACK);
    EXPECT_EQ(Boite->Notes[0].Entiere, 120000);
    EXPECT_EQ(Boite->Notes[1].Code, SB_THUMBTRACK);
    EXPECT_EQ(Boite->Notes[1].Entiere, 170000);
    EXPECT_EQ(Boite->Notes[2].Code, SB_THUMBPOSITION);
    EXPECT_EQ(Boite->Notes[2].Entiere, 170000);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 170000) << "letting go ends the move";
    EXPECT_EQ(Enfant->Top(), 10 - 170000);
}

TEST_F(Defilement, UnGestionnaireDonneUnePositionEntiereOuLeCodeUneCourte) {
    Boite->VertScrollBar().SetRange(200000);
    Forme->Show();
    Pomper();
    QScrollBar* native = Barre(Qt::Vertical);
    ASSERT_NE(native, nullptr);
    // Whole thousands only, set by the handler itself.
    Boite->Avant = [&](TMessage& M) {
        // For 150777 the remainder is 777, so the handler sets 150000. It returns true, since the
        // inherited handling would otherwise still act on the message with its own position.
        const int p = Boite->PositionMessage(M);
        Boite->VertScrollBar().SetPosition(p - p % 1000);
        return true;
    };
    native->setValue(150777);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 150000);
    // The native bar is brought back from 150777 to the position the handler chose.
    EXPECT_EQ(native->value(), 150000);
    EXPECT_EQ(Enfant->Top(), 10 - 150000);

    // A message sent by code names its own (16-bit) position.
    Boite->Avant = [](TMessage&) { return false; };
    // The native bar stands at 150000 at this point, so reaching 300 shows that the position was
    // taken from WParam and not from the bar.
    Boite->Perform(WM_VSCROLL, MakeWParam(static_cast<int>(SB_THUMBPOSITION), 300), 0);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 300);
    EXPECT_EQ(native->value(), 300);
}

// The form is never shown here. GetScrollInfo then answers false, and the -1 put in beforehand
// shows that it wrote nothing; a scroll message still moves the position.
TEST_F(Defilement, SansFenetreLaPositionEstCelleDuMessage) {
    Boite->VertScrollBar().SetRange(1000);
    TScrollInfo info;
    info.nPos = -1;
    EXPECT_FALSE(Boite->GetScrollInfo(sbVertical, info));
    EXPECT_EQ(info.nPos, -1) << "left untouched";
    Boite->Perform(WM_VSCROLL, MakeWParam(static_cast<int>(SB_THUMBTRACK), 420), 0);
    EXPECT_EQ(Boite->VertScrollBar().Position(), 420);
}

TEST_F(Defilement, UneEtendueAuxBornesDeLEntierNeDeborde) {
    Boite->VertScrollBar().SetRange(INT_MAX);
    Forme->Show();
    Pomper();
    QScrollBar* native = Barre(Qt::Vertical);
    ASSERT_NE(native, nullptr);
    // The largest position leaves one client height in view: with a height of 100 that is
    // 2147483547.
    const int fin = INT_MAX - Boite->ClientHeight();
    EXPECT_EQ(Boite->VertScrollBar().PositionMax(), fin);
    EXPECT_EQ(native->maximum(), fin);
    EXPECT_GE(native->pageStep(), 0);
    // The sum is made in long long because in int it could overflow in the check itself.
    EXPECT_LE(static_cast<long long>(native->maximum()) + native->pageStep(), INT_MAX);

    native->setValue(native->maximum());
    EXPECT_EQ(Boite->VertScrollBar().Position(), fin);
    EXPECT_EQ(Enfant->Top(), 10 - fin);
    EXPECT_FALSE(Boite->Widget()->grab().toImage().isNull()) << "the bar paints at its end";

    struct Cas {
        int Demandee, Obtenue;
    };
    // Requests below 0 stop at 0 and those past the end stop at fin, while fin - 1 comes back
    // exact, so nothing is rounded near the limit.
    const Cas cas[] = {{-5, 0}, {INT_MIN, 0}, {INT_MAX, fin}, {fin - 1, fin - 1}, {12, 12}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Demandee);
        Boite->VertScrollBar().SetPosition(c.Demandee);
        EXPECT_EQ(Boite->VertScrollBar().Position(), c.Obtenue);
        EXPECT_EQ(native->value(), c.Obtenue);
        EXPECT_EQ(Enfant->Top(), 10 - c.Obtenue);
    }
    // The last case left the bar at 12, so Qt's clamping to 0 is a real change of value and
    // reaches the control.
    native->setValue(-100);  // the native bar's own bound
    EXPECT_EQ(Boite->VertScrollBar().Position(), 0);

    // A negative range counts as 0, and with nothing to scroll the bar is hidden.
    Boite->VertScrollBar().SetRange(-10);
    EXPECT_EQ(Boite->VertScrollBar().Range(), 0);
    EXPECT_FALSE(Boite->VertScrollBar().IsScrollBarVisible());
}

TEST_F(Defilement, AmenerEnVueUnEnfantAuBoutDUneGrandeEtendue) {
    Boite->VertScrollBar().SetRange(INT_MAX);
    Boite->VertScrollBar().Margin = 20;
    // The child is 30 high, so its bottom is INT_MAX - 10; adding the margin of 20 would go 10
    // past the largest int.
    Enfant->SetTop(INT_MAX - 40);  // its bottom and the margin pass INT_MAX
    Forme->Show();
    Pomper();
    Boite->ScrollInView(Enfant);
    EXPECT_EQ(Boite->VertScrollBar().Position(), Boite->VertScrollBar().PositionMax());
    // At the end position, with a client height of 100, the child's top is at 60 and its bottom at
    // 90: wholly in view, though the full margin does not fit.
    EXPECT_GE(Enfant->Top(), 0);
    EXPECT_LE(Enfant->Top() + Enfant->Height(), Boite->ClientHeight());

    Boite->ScrollInView(Enfant);  // already in view as far as it goes: stays
    EXPECT_EQ(Boite->VertScrollBar().Position(), Boite->VertScrollBar().PositionMax());
}

}  // namespace
}  // namespace vx
