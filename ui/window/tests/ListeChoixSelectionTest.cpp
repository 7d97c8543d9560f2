// TListBox's selection of several items: the mode given before the window
// exists, the selected items read and set, kept when the rows are filled
// again; items deleted and renamed with the current item and the selection
// following them.

#include <gtest/gtest.h>

#include <QListWidget>
#include <memory>
#include <stdexcept>
#include <vector>

#include "OutilsFenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/ListeChoix.h"

namespace vx {
namespace {

class ListeChoixSelection : public tests::TestFenetres {
protected:
    ListeChoixSelection() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 300, 300);
        L = new TListBox(Forme.get());
        // Multi-select before the list has a window.
        L->SetMultiSelect(true);
        for (const char16_t* t : {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi"})
            L->Add(t);
        L->SetParent(Forme.get());
        L->SetBounds(10, 10, 150, 150);
        Forme->Show();
        tests::Pomper();
    }

    std::vector<int> Choisis() const {
        std::vector<int> r;
        for (int i = 0; i < L->Count(); ++i)
            if (L->Selected(i)) r.push_back(i);
        return r;
    }
    std::vector<String> Textes() const {
        std::vector<String> r;
        for (int i = 0; i < L->Count(); ++i) r.push_back(L->Item(i));
        return r;
    }

    std::unique_ptr<TForm> Forme;
    TListBox* L = nullptr;
};

TEST_F(ListeChoixSelection, PlusieursElementsChoisisMemeAvantLaFenetre) {
    ASSERT_NE(L->Widget(), nullptr);
    EXPECT_EQ(static_cast<QListWidget*>(L->Widget())->selectionMode(),
              QAbstractItemView::ExtendedSelection);
    L->SetSelected(1, true);
    L->SetSelected(3, true);
    EXPECT_EQ(Choisis(), (std::vector<int>{1, 3}));
    EXPECT_EQ(L->SelCount(), 2);

    // Kept when the rows are filled again (a new row height).
    L->SetItemHeight(30);
    EXPECT_EQ(Choisis(), (std::vector<int>{1, 3}));

    L->SetSelected(1, false);
    EXPECT_EQ(Choisis(), (std::vector<int>{3}));
    L->SelectAll();
    EXPECT_EQ(L->SelCount(), 5);
    L->ClearSelection();
    EXPECT_EQ(L->SelCount(), 0);
    // Out of range: nothing.
    L->SetSelected(9, true);
    EXPECT_FALSE(L->Selected(9));
    EXPECT_EQ(L->SelCount(), 0);

    // One item at most without MultiSelect, even from several selected.
    L->SetSelected(1, true);
    L->SetSelected(3, true);
    ASSERT_EQ(L->SelCount(), 2);
    L->SetMultiSelect(false);
    EXPECT_LE(L->SelCount(), 1);
    L->SelectAll();
    EXPECT_LE(L->SelCount(), 1);
}

TEST_F(ListeChoixSelection, SupprimerEtRenommerSuiventLeCourantEtLaSelection) {
    L->SetItemIndex(3);
    L->SetSelected(4, true);
    L->Delete(1);
    EXPECT_EQ(Textes(), (std::vector<String>{u"Lundi", u"Mercredi", u"Jeudi", u"Vendredi"}));
    EXPECT_EQ(L->ItemIndex(), 2);  // "Jeudi" moved up with it
    EXPECT_TRUE(L->Selected(3));   // "Vendredi" still selected

    L->SetItem(3, u"Samedi");
    EXPECT_EQ(L->Item(3), u"Samedi");
    EXPECT_EQ(static_cast<QListWidget*>(L->Widget())->item(3)->text(), QStringLiteral("Samedi"));
    EXPECT_TRUE(L->Selected(3));

    L->Delete(2);
    EXPECT_EQ(L->ItemIndex(), -1);
    EXPECT_THROW(L->Delete(3), std::out_of_range);
    EXPECT_EQ(L->Count(), 3);
}

}  // namespace
}  // namespace vx
