// The suggestion list: a floating window that tells the choice after the
// double click or the Return key that made it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <memory>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/saisies/ListeSuggestions.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

// Records each choice with the number of mouse releases already handled when it was told, -1
// meaning no choice yet.
class TListeEssai : public TSuggestListBox {
public:
    using TSuggestListBox::TSuggestListBox;
    std::vector<String> Choix;
    int ReleveAuChoix = -1;
    int Relachements = 0;

protected:
    void ValiderSuggestion() override {
        Choix.push_back(Item(ItemIndex()));
        ReleveAuChoix = Relachements;
    }
    // Counted after the base class has run. A choice made inside the second release would
    // therefore note 1, while one told after it notes 2.
    void MouseUp(TMouseButton AB, TShiftState AS, int X, int Y) override {
        TSuggestListBox::MouseUp(AB, AS, X, Y);
        ++Relachements;
    }
};

class ListeSuggestions : public tests::TestReglagesRestaures {
protected:
    // The loop is installed first, as the list's delayed choice needs one to run on. The base
    // class of the fixture puts the former setting back.
    ListeSuggestions() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 200, 100);
        Forme->Show();
        L = new TListeEssai(Forme.get());
        for (const char16_t* t : {u"div", u"span", u"table"}) L->Add(t);
        L->SetBounds(20, 40, 120, 80);
        L->HandleNeeded();
        L->AfficherSansActiver();
    }
    // The form goes while the loop still exists, and the pumping then clears what its destruction
    // left waiting.
    ~ListeSuggestions() override {
        Forme.reset();
        Pomper();
    }
    QWidget* Vue() const { return static_cast<QListWidget*>(L->Widget())->viewport(); }
    void Souris(QEvent::Type AType, QPoint AP, std::uint64_t AInstant) {
        // On a release the left button is the one that changed but is no longer held, so the set
        // of held buttons is empty.
        const Qt::MouseButtons b =
            AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(AType, AP, Vue()->mapToGlobal(AP), Qt::LeftButton, b, Qt::NoModifier);
        e.setTimestamp(AInstant);
        QApplication::sendEvent(Vue(), &e);
    }
    QPoint Rangee(int ARang) const {
        auto* l = static_cast<QListWidget*>(L->Widget());
        return l->visualItemRect(l->item(ARang)).center();
    }

    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<TForm> Forme;
    TListeEssai* L = nullptr;
};

TEST_F(ListeSuggestions, UnDoubleClicValideUneFoisApresLeClic) {
    EXPECT_TRUE(L->Widget()->isWindow());
    EXPECT_TRUE(L->Widget()->testAttribute(Qt::WA_ShowWithoutActivating));
    const QPoint p = Rangee(1);
    Souris(QEvent::MouseButtonPress, p, 1000);
    Souris(QEvent::MouseButtonRelease, p, 1010);
    // The second press comes 100 after the first at the same point, which makes the pair a double
    // click.
    Souris(QEvent::MouseButtonPress, p, 1100);
    Souris(QEvent::MouseButtonRelease, p, 1110);
    // Told after the event, not during it.
    EXPECT_TRUE(L->Choix.empty());
    Pomper();
    EXPECT_EQ(L->Choix, (std::vector<String>{u"span"}));
    EXPECT_EQ(L->ReleveAuChoix, 2);
    // A second turn of the loop would bring out a choice told twice.
    Pomper();
    EXPECT_EQ(L->Choix.size(), 1u);
}

TEST_F(ListeSuggestions, RetourValideLElementCourantEtAnnulerCache) {
    L->SetItemIndex(2);
    QKeyEvent retour(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(L->Widget(), &retour);
    Pomper();
    EXPECT_EQ(L->Choix, (std::vector<String>{u"table"}));
    // Validating does not hide the list; that is left to its owner, or to the cancel message
    // below.
    EXPECT_TRUE(L->Widget()->isVisible());
    L->Perform(WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(L->Widget()->isVisible());
}

}  // namespace
}  // namespace vx
