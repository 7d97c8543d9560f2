// TListBox: items kept across the window, a click on an item (and only
// there) picks it, the keys move the current item and Return picks it,
// the scroll bar when the items do not fit; the owner-drawn styles (rows
// drawn by the control, of fixed or measured heights), the item height
// set, the presses on the bar told apart from those on the items, the
// border and the selection modes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <vector>

#include "OutilsFenetres.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/ListeChoix.h"

namespace vx {
namespace {

// Drives a TListBox of four days inside a shown form and compares what it reports with what its
// native QListWidget shows. Simulated mouse and key events go to the native widget, and OnClick
// stores the current index in Choix, so a test can tell an item being picked from the current item
// merely moving. Row positions are worked out in viewport coordinates and mapped to the list's
// own, since the border sets them apart. Tests that change a style, a height or the window call
// Pomper before they look at the result where it depends on pending events.
class ListeChoix : public tests::TestFenetres {
protected:
    ListeChoix() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 300);
        L = new TListBox(Forme.get());
        L->SetParent(Forme.get());
        for (const char16_t* t : {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi"}) L->Add(t);
        // Five row heights for four items leave an empty strip under the last one, where a click
        // at row 4 must hit no item.
        L->SetBounds(10, 10, 150, L->ItemHeight() * 5);
        // The index is read while the click is handled, so Choix holds the item that was current
        // at that moment, one entry per choice.
        L->OnClick = [this](TControl*) { Choix.push_back(L->ItemIndex()); };
        Forme->Show();
        tests::Pomper();
    }

    // Asked for again at each call, so that a test which recreates the window does not keep a
    // pointer to the old widget. The cast is unchecked and needs the list to have its window.
    QListWidget* Natif() const { return static_cast<QListWidget*>(L->Widget()); }
    // A client point of the list in the middle of row ARang.
    QPoint Rangee(int ARang) const {
        // With rows 20 high, row 2 gives y = 2 * 20 + 10 = 50 in the viewport. This holds only for
        // rows of equal height and a list that is not scrolled.
        const int h = L->ItemHeight();
        return Natif()->viewport()->mapTo(Natif(), QPoint(40, ARang * h + h / 2));
    }
    // Turns a viewport point, such as the centre of visualItemRect, into the list coordinates that
    // ItemAtPos expects.
    TPoint Client(QPoint AVue) const {
        const QPoint p = Natif()->viewport()->mapTo(Natif(), AVue);
        return {p.x(), p.y()};
    }
    // Mouse events go to the list's viewport, as the window system sends them.
    void Cliquer(QPoint AClient) {
        QWidget* vue = Natif()->viewport();
        // Cliquer takes list coordinates, but the event is delivered to the viewport and must
        // carry the viewport's own.
        const QPoint p = vue->mapFrom(Natif(), AClient);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, vue->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            // Each event is stamped 1000 after the one before, so two clicks in a row are far
            // apart in event time and do not look like a double click.
            e.setTimestamp(FInstant += 1000);
            QApplication::sendEvent(vue, &e);
        }
    }
    // Sends the press and then the release straight to the list's widget, so the result does not
    // depend on which window the desktop has made active.
    void Touche(int AKey) {
        QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier);
        QApplication::sendEvent(L->Widget(), &e);
        QKeyEvent r(QEvent::KeyRelease, AKey, Qt::NoModifier);
        QApplication::sendEvent(L->Widget(), &r);
    }

    std::unique_ptr<TForm> Forme;
    TListBox* L = nullptr;
    std::vector<int> Choix;
    quint64 FInstant = 100000;
};

TEST_F(ListeChoix, UnClicSurUnElementLeChoisitEtAilleursRien) {
    Cliquer(Rangee(2));
    EXPECT_EQ(L->ItemIndex(), 2);
    EXPECT_EQ(Choix, std::vector<int>{2});
    // Below the last item: no item, no choice, the current one stays.
    Cliquer(Rangee(4));
    // The click below the rows changes neither the index nor Choix; without the second check, a
    // repeated choice of item 2 would go unnoticed.
    EXPECT_EQ(L->ItemIndex(), 2);
    EXPECT_EQ(Choix, std::vector<int>{2});
    Cliquer(Rangee(0));
    EXPECT_EQ(Choix, (std::vector<int>{2, 0}));
    EXPECT_EQ(L->Item(L->ItemIndex()), u"Lundi");
}

TEST_F(ListeChoix, LesFlechesDeplacentSansChoisirEtEntreeChoisit) {
    L->SetFocus();
    L->SetItemIndex(0);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    EXPECT_EQ(L->ItemIndex(), 2);
    Touche(Qt::Key_Up);
    EXPECT_EQ(L->ItemIndex(), 1);
    Touche(Qt::Key_End);
    EXPECT_EQ(L->ItemIndex(), 3);
    // Neither SetItemIndex nor the three arrow presses nor End may have called OnClick; Return
    // below is the first to add an entry.
    EXPECT_TRUE(Choix.empty()) << "moving is not choosing";
    Touche(Qt::Key_Return);
    EXPECT_EQ(Choix, std::vector<int>{3});
    // Without a current item Return picks nothing.
    L->SetItemIndex(-1);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Choix.size(), 1u);
}

TEST_F(ListeChoix, LesElementsEtLeCourantSurviventALaFenetre) {
    L->SetItemIndex(1);
    L->RecreateWnd();
    tests::Pomper();
    // Natif() now gives the widget made by RecreateWnd, so the rows and the current row seen here
    // were filled in again from what the control kept.
    ASSERT_EQ(Natif()->count(), 4);
    EXPECT_EQ(Natif()->item(3)->text(), QStringLiteral("Jeudi"));
    EXPECT_EQ(Natif()->currentRow(), 1);
    EXPECT_EQ(L->ItemIndex(), 1);
    // Cleared: nothing current; out-of-range indexes mean none.
    L->Clear();
    EXPECT_EQ(L->Count(), 0);
    EXPECT_EQ(L->ItemIndex(), -1);
    EXPECT_EQ(Natif()->count(), 0);
    L->Add(u"Seul");
    // With a single item, 5 is past the end and leaves no current item instead of moving to the
    // nearest one.
    L->SetItemIndex(5);
    EXPECT_EQ(L->ItemIndex(), -1);
}

TEST_F(ListeChoix, LesRangeesOntLaHauteurDeLaPoliceEtLaBarreVientQuandIlFaut) {
    const int h = L->ItemHeight();
    EXPECT_GT(h, QFontMetrics(L->Font().VersQFont()).height());
    // Row 1 starts exactly one height down, which also shows that nothing separates the rows.
    EXPECT_EQ(Natif()->visualItemRect(Natif()->item(1)).top(), h) << "rows are ItemHeight high";
    EXPECT_FALSE(Natif()->verticalScrollBar()->isVisible());
    // Twenty more items, "Jour A" to "Jour T", make 24 rows in a list with room for about five.
    for (int i = 0; i < 20; ++i) L->Add(u"Jour " + String(1, char16_t(u'A' + i)));
    tests::Pomper();
    EXPECT_TRUE(Natif()->verticalScrollBar()->isVisible());
    // The last item brought into view scrolls the list.
    L->SetItemIndex(L->Count() - 1);
    tests::Pomper();
    EXPECT_GT(L->TopIndex(), 0);
    // Read after the scroll, because visualItemRect is relative to what the viewport shows at that
    // moment.
    const QRect derniere = Natif()->visualItemRect(Natif()->item(L->Count() - 1));
    EXPECT_TRUE(Natif()->viewport()->rect().contains(derniere));
    EXPECT_EQ(L->ItemAtPos(Client(derniere.center())), L->Count() - 1);
    EXPECT_EQ(L->ItemAtPos({-5, 10}), -1);
    // A larger font makes taller rows.
    L->Font().SetSize(L->Font().Size() * 2);
    // The font was changed in place through Font(), so the list has to be told before its row
    // height is read.
    L->FontChanged();
    EXPECT_GT(L->ItemHeight(), h);
    EXPECT_EQ(Natif()->visualItemRect(Natif()->item(0)).height(), L->ItemHeight());
}

TEST_F(ListeChoix, UneHauteurDeRangeeDonneeSuitLaResolution) {
    L->SetItemHeight(14);
    // A height set by hand scales like the rest: 14 * 192 / 96 = 28.
    L->ChangeScale(192, 96);
    tests::Pomper();
    EXPECT_EQ(L->ItemHeight(), 28);
    EXPECT_EQ(Natif()->visualItemRect(Natif()->item(1)).top(), 28);
}

TEST_F(ListeChoix, LaLargeurDUnTexteSuitLaPolice) {
    const int court = L->LargeurTexte(u"   ");
    const int long_ = L->LargeurTexte(u"Mercredi");
    EXPECT_GT(court, 0);
    EXPECT_GT(long_, court);
    L->Font().SetSize(L->Font().Size() * 2);
    L->FontChanged();
    // Doubling the size should about double the width; asking only for more than one and a half
    // times leaves room for rounding in the glyph widths.
    EXPECT_GT(L->LargeurTexte(u"Mercredi"), long_ * 3 / 2);
}

// The colour at a point of a grab given in logical pixels (a scaled screen
// grabs more device pixels).
QRgb Pixel(const QImage& AImage, QPoint APoint) {
    // At a ratio of 2, the logical point (10, 20) is read at device pixel (20, 40).
    const qreal dpr = AImage.devicePixelRatio();
    return AImage.pixel(QPoint(int(APoint.x() * dpr), int(APoint.y() * dpr)));
}

// Records the messages that tell presses on the bar from presses on the
// items, and the scrolling.
class TListeEspion : public TListBox {
public:
    using TListBox::TListBox;
    // Vus keeps the three watched messages in order of arrival, and ParamsNc the WParam of each
    // non-client press, which tells the part of the window that was hit.
    std::vector<std::uint32_t> Vus;
    std::vector<WPARAM> ParamsNc;

protected:
    void Dispatch(TMessage& AMessage) override {
        // Recorded before the base class handles the message, so that a press stays ahead of any
        // scrolling its handling sets off.
        if (AMessage.Msg == WM_NCLBUTTONDOWN) ParamsNc.push_back(AMessage.WParam);
        if (AMessage.Msg == WM_NCLBUTTONDOWN || AMessage.Msg == WM_LBUTTONDOWN ||
            AMessage.Msg == WM_VSCROLL)
            Vus.push_back(AMessage.Msg);
        TListBox::Dispatch(AMessage);
    }
};

TEST_F(ListeChoix, LesRangeesDessineesParLeControleSontSurLaVue) {
    L->SetStyle(lbOwnerDrawFixed);
    L->SetItemIndex(1);
    std::vector<std::pair<int, bool>> dessins;
    const TColor couleurs[] = {clRed, clLime, clBlue, clYellow};
    // The handler holds references to local variables of this test and is removed further down,
    // before they go out of scope.
    L->OnDrawItem = [&](TControl* S, int I, const TRect& R, TOwnerDrawState E) {
        EXPECT_EQ(S, L);
        // The canvas is the row's while it is drawn.
        L->Canvas().Brush.Color = couleurs[I];
        L->Canvas().FillRect(R);
        // The state is a set of flags, so the selected one is tested alone; other flags may be set
        // with it.
        dessins.emplace_back(I, (E & odSelected) != 0);
    };
    tests::Pomper();
    const QImage image = Natif()->viewport()->grab().toImage();
    ASSERT_FALSE(dessins.empty());
    // These are in red, green, blue order, as QRgb has them, without alpha; the grabbed pixels are
    // masked the same way.
    const QRgb attendus[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    for (int i = 0; i < 4; ++i) {
        const QRect r = Natif()->visualItemRect(Natif()->item(i));
        EXPECT_EQ(r.height(), L->ItemHeight()) << i;
        EXPECT_EQ(Pixel(image, r.center()) & 0xFFFFFF, attendus[i]) << "row " << i;
    }
    // A row may be drawn more than once, so each recorded drawing is checked: only row 1 may be
    // marked selected.
    for (const auto& [index, choisi] : dessins) EXPECT_EQ(choisi, index == 1) << index;

    // Without a handler: the text on the highlight colour for the current row.
    L->OnDrawItem = nullptr;
    // The grab paints the viewport again, this time with the list's own drawing.
    const QImage defaut = Natif()->viewport()->grab().toImage();
    const QRect r1 = Natif()->visualItemRect(Natif()->item(1));
    // Two pixels in from the right edge, where the short text does not reach, so only the row's
    // background is read.
    EXPECT_EQ(Pixel(defaut, {r1.right() - 2, r1.center().y()}) & 0xFFFFFF,
              CouleurVersQRgb(ColorToRGB(clHighlight)) & 0xFFFFFF);
    const QRect r2 = Natif()->visualItemRect(Natif()->item(2));
    EXPECT_EQ(Pixel(defaut, {r2.right() - 2, r2.center().y()}) & 0xFFFFFF,
              CouleurVersQRgb(ColorToRGB(L->Color())) & 0xFFFFFF);
}

TEST_F(ListeChoix, LesRangeesVariablesOntLaHauteurMesuree) {
    std::vector<int> mesures;
    L->OnMeasureItem = [&](TWinControl* S, int I, int& H) {
        EXPECT_EQ(S, L);
        // H comes in holding the fixed height and goes out with the row's own, so a handler that
        // leaves it alone keeps the fixed one.
        EXPECT_EQ(H, L->ItemHeight()) << "the fixed height comes first";
        mesures.push_back(I);
        // Rows of 10, 20, 30 and 40 add up to 100 and fit in the height of 200 set below, so no
        // row is scrolled away.
        H = 10 * (I + 1);
    };
    L->SetStyle(lbOwnerDrawVariable);
    L->SetBounds(10, 10, 150, 200);
    tests::Pomper();
    ASSERT_FALSE(mesures.empty());
    // Carries the bottom of each row to the next turn, where it must be the top: with the heights
    // above, rows start 0, 10, 30 and 60 below the first.
    int haut = L->ItemRect(0).Top;
    for (int i = 0; i < 4; ++i) {
        const TRect r = L->ItemRect(i);
        EXPECT_EQ(r.Hauteur(), 10 * (i + 1)) << i;
        EXPECT_EQ(r.Top, haut) << i;
        EXPECT_EQ(L->ItemAtPos({r.Left + 5, r.Top + r.Hauteur() / 2}), i);
        haut = r.Bottom;
    }
    // The fixed style ignores the measure.
    L->SetStyle(lbOwnerDrawFixed);
    tests::Pomper();
    EXPECT_EQ(L->ItemRect(3).Hauteur(), L->ItemHeight());
}

TEST_F(ListeChoix, LaHauteurDesRangeesSeFixeEtRevientALaPolice) {
    // Taken before any height is set, as the value that a height of 0 must bring back. The second
    // style therefore starts from the font's height again.
    const int police = L->ItemHeight();
    for (TListBoxStyle style : {lbStandard, lbOwnerDrawFixed}) {
        L->SetStyle(style);
        L->SetItemHeight(31);
        tests::Pomper();
        EXPECT_EQ(L->ItemHeight(), 31) << int(style);
        // The message gives the same height as the method, for code that asks through Perform.
        EXPECT_EQ(L->Perform(LB_GETITEMHEIGHT, 0, 0), 31);
        EXPECT_EQ(L->ItemRect(2).Top - L->ItemRect(1).Top, 31) << int(style);
        L->SetItemHeight(0);
        tests::Pomper();
        EXPECT_EQ(L->ItemRect(2).Top - L->ItemRect(1).Top, police) << int(style);
    }
    EXPECT_EQ(L->ItemRect(9), TRect{}) << "out of range";
}

TEST_F(ListeChoix, LesElementsPortentLeurObjetEtSontRemplacesEnBloc) {
    int a = 0, b = 0;
    // Add returns the new item's index, 4 after the four days. The list only hands the pointer
    // back, so the address of a local will do.
    EXPECT_EQ(L->Add(u"Vendredi", &a), 4);
    EXPECT_EQ(L->Objet(4), &a);
    EXPECT_EQ(L->Objet(0), nullptr);
    L->SetItemIndex(2);
    L->SetItems({{u"Un", &b}, {u"Deux", nullptr}});
    EXPECT_EQ(L->Count(), 2);
    // Item 2 was current and the new list has only two items; replacing them all leaves none
    // current.
    EXPECT_EQ(L->ItemIndex(), -1);
    EXPECT_EQ(L->Objet(0), &b);
    ASSERT_EQ(Natif()->count(), 2);
    EXPECT_EQ(Natif()->item(1)->text(), QStringLiteral("Deux"));
    EXPECT_THROW(L->Objet(2), std::out_of_range);
}

TEST_F(ListeChoix, UnAppuiSurLaBarreNEstPasUnAppuiSurLesElements) {
    auto* espion = new TListeEspion(Forme.get());
    espion->SetParent(Forme.get());
    for (int i = 0; i < 30; ++i) espion->Add(u"Ligne");
    espion->SetBounds(170, 10, 100, espion->ItemHeight() * 5);
    tests::Pomper();
    auto* natif = static_cast<QListWidget*>(espion->Widget());
    QScrollBar* barre = natif->verticalScrollBar();
    ASSERT_TRUE(barre->isVisible());
    // Does for any widget what Cliquer does for the list's viewport, with the point already in
    // that widget's coordinates. It shares FInstant, so event times keep rising.
    auto presser = [&](QWidget* W, QPoint P) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, P, W->mapToGlobal(P), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            e.setTimestamp(FInstant += 1000);
            QApplication::sendEvent(W, &e);
        }
    };
    // Low on the bar: a page down, which scrolls the rows.
    presser(barre, QPoint(barre->width() / 2, barre->height() - barre->width() - 4));
    ASSERT_FALSE(espion->Vus.empty());
    EXPECT_EQ(espion->Vus.front(), WM_NCLBUTTONDOWN);
    // One entry exactly: the press reports the vertical bar, and the release adds no second press.
    EXPECT_EQ(espion->ParamsNc, std::vector<WPARAM>{static_cast<WPARAM>(HTVSCROLL)});
    // Searched for anywhere, because how many scroll messages follow the press is not fixed here.
    EXPECT_NE(std::find(espion->Vus.begin(), espion->Vus.end(), WM_VSCROLL), espion->Vus.end());
    EXPECT_EQ(std::count(espion->Vus.begin(), espion->Vus.end(), WM_LBUTTONDOWN), 0);
    // Emptied so that the press on a row is judged alone; it must give a client press and no
    // scrolling.
    espion->Vus.clear();
    presser(natif->viewport(), QPoint(20, espion->ItemHeight() / 2));
    EXPECT_EQ(espion->Vus, std::vector<std::uint32_t>{WM_LBUTTONDOWN});
}

TEST_F(ListeChoix, LeCadreEtLesModesDeSelection) {
    EXPECT_GT(Natif()->frameWidth(), 0);
    L->SetBorderStyle(bsNone);
    EXPECT_EQ(Natif()->frameWidth(), 0);
    L->RecreateWnd();
    tests::Pomper();
    EXPECT_EQ(Natif()->frameWidth(), 0) << "kept across the window";
    struct Cas {
        bool Multi, Etendue;
        QAbstractItemView::SelectionMode Mode;
    };
    for (const Cas& c : {Cas{false, true, QAbstractItemView::SingleSelection},
                         Cas{false, false, QAbstractItemView::SingleSelection},
                         Cas{true, true, QAbstractItemView::ExtendedSelection},
                         Cas{true, false, QAbstractItemView::MultiSelection}}) {
        // Both properties are set on each turn, so no case relies on the one before. The first two
        // rows show that the extended setting has no effect while multiple selection is off.
        L->SetMultiSelect(c.Multi);
        L->SetExtendedSelect(c.Etendue);
        EXPECT_EQ(Natif()->selectionMode(), c.Mode) << c.Multi << c.Etendue;
    }
}

TEST_F(ListeChoix, LeCanevasMesureDansLaPoliceDeLaListe) {
    // Measured outside any drawing: the canvas must already have the list's font, and must follow
    // it once FontChanged is called.
    const int hauteur = L->Canvas().TextHeight(u"0");
    EXPECT_EQ(hauteur, QFontMetrics(L->Font().VersQFont()).height());
    EXPECT_EQ(L->Canvas().TextWidth(u"Mercredi"), L->LargeurTexte(u"Mercredi"));
    L->Font().SetSize(L->Font().Size() * 2);
    L->FontChanged();
    EXPECT_GT(L->Canvas().TextHeight(u"0"), hauteur * 3 / 2);
}

}  // namespace
}  // namespace vx
