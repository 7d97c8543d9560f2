// TListBox: items kept across the window, a click on an item (and only
// there) picks it, the keys move the current item and Return picks it,
// the scroll bar when the items do not fit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>

#include "OutilsFenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/ListeChoix.h"

namespace vx {
namespace {

class ListeChoix : public tests::TestFenetres {
protected:
    ListeChoix() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 300);
        L = new TListBox(Forme.get());
        L->SetParent(Forme.get());
        for (const char16_t* t : {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi"}) L->Add(t);
        L->SetBounds(10, 10, 150, L->ItemHeight() * 5);
        L->OnClick = [this](TControl*) { Choix.push_back(L->ItemIndex()); };
        Forme->Show();
        tests::Pomper();
    }

    QListWidget* Natif() const { return static_cast<QListWidget*>(L->Widget()); }
    // A client point of the list in the middle of row ARang.
    QPoint Rangee(int ARang) const {
        const int h = L->ItemHeight();
        return Natif()->viewport()->mapTo(Natif(), QPoint(40, ARang * h + h / 2));
    }
    TPoint Client(QPoint AVue) const {
        const QPoint p = Natif()->viewport()->mapTo(Natif(), AVue);
        return {p.x(), p.y()};
    }
    // Mouse events go to the list's viewport, as the window system sends them.
    void Cliquer(QPoint AClient) {
        QWidget* vue = Natif()->viewport();
        const QPoint p = vue->mapFrom(Natif(), AClient);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, vue->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            e.setTimestamp(FInstant += 1000);
            QApplication::sendEvent(vue, &e);
        }
    }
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
    L->SetItemIndex(5);
    EXPECT_EQ(L->ItemIndex(), -1);
}

TEST_F(ListeChoix, LesRangeesOntLaHauteurDeLaPoliceEtLaBarreVientQuandIlFaut) {
    const int h = L->ItemHeight();
    EXPECT_GT(h, QFontMetrics(L->Font().VersQFont()).height());
    EXPECT_EQ(Natif()->visualItemRect(Natif()->item(1)).top(), h) << "rows are ItemHeight high";
    EXPECT_FALSE(Natif()->verticalScrollBar()->isVisible());
    for (int i = 0; i < 20; ++i) L->Add(u"Jour " + String(1, char16_t(u'A' + i)));
    tests::Pomper();
    EXPECT_TRUE(Natif()->verticalScrollBar()->isVisible());
    // The last item brought into view scrolls the list.
    L->SetItemIndex(L->Count() - 1);
    tests::Pomper();
    EXPECT_GT(L->TopIndex(), 0);
    const QRect derniere = Natif()->visualItemRect(Natif()->item(L->Count() - 1));
    EXPECT_TRUE(Natif()->viewport()->rect().contains(derniere));
    EXPECT_EQ(L->ItemAtPos(Client(derniere.center())), L->Count() - 1);
    EXPECT_EQ(L->ItemAtPos({-5, 10}), -1);
    // A larger font makes taller rows.
    L->Font().SetSize(L->Font().Size() * 2);
    L->FontChanged();
    EXPECT_GT(L->ItemHeight(), h);
    EXPECT_EQ(Natif()->visualItemRect(Natif()->item(0)).height(), L->ItemHeight());
}

TEST_F(ListeChoix, LaLargeurDUnTexteSuitLaPolice) {
    const int court = L->LargeurTexte(u"   ");
    const int long_ = L->LargeurTexte(u"Mercredi");
    EXPECT_GT(court, 0);
    EXPECT_GT(long_, court);
    L->Font().SetSize(L->Font().Size() * 2);
    L->FontChanged();
    EXPECT_GT(L->LargeurTexte(u"Mercredi"), long_ * 3 / 2);
}

}  // namespace
}  // namespace vx
