// The spin edit: its layout at two resolutions, the buttons' steps within
// the bounds, the inner edit's events and keys passed up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;

// At the widget's centre.
void Souris(QWidget* AWidget, QEvent::Type AType, std::uint64_t AInstant) {
    // Integer halves: a widget 15 wide and 10 high is hit at (7, 5). The caller gives the instant,
    // so a test chooses the time between its own events.
    tests::Souris(AWidget, AType, QPoint(AWidget->width() / 2, AWidget->height() / 2), AInstant);
}

// A spin edit that records the keys passed up by its edit.
class TSpinEssai : public TVXSpinEdit {
public:
    using TVXSpinEdit::TVXSpinEdit;
    // The base method is not called, so a key handed up is only recorded here.
    void ToucheSaisie(WORD AKey) override { Touches.push_back(AKey); }
    std::vector<WORD> Touches;
};

// The form owns the spin edit, which stays a bare pointer and is never deleted here.
class SpinEdit : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    SpinEdit() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
        Spin = new TSpinEssai(Forme.get());
        Spin->SetParent(Forme.get());
        // The height asked for does not last: the layout test reads 20 at 96 DPI, not 35.
        Spin->SetBounds(10, 10, 100, 35);
    }
    // The form is destroyed in the destructor's body, so before any member goes.
    ~SpinEdit() override { Forme.reset(); }
    void Focaliser() {
        Forme->Show();
        QApplication::setActiveWindow(Forme->Widget());
        // The events of the showing and the activation run first, then the focus is asked for,
        // then its own events run.
        Pomper();
        Spin->SetFocus();
        Pomper();
        // The focus given to the spin must land in its inner edit, which the key tests type into.
        ASSERT_TRUE(Spin->Edition()->Focused());
    }

    std::unique_ptr<TForm> Forme;
    TSpinEssai* Spin = nullptr;
};

TEST_F(SpinEdit, LesBoutonsOntLesTroisQuartsDeLaHauteurEnLargeurALaDroite) {
    struct {
        int Dpi, Hauteur, Bouton;
    } const cas[] = {{96, 20, 15}, {144, 30, 22}};
    for (const auto& c : cas) {
        // The same form serves both cases, so their order counts: the 96 case must be read before
        // the form is scaled by 144/96.
        if (c.Dpi != 96) Forme->ChangeScale(c.Dpi, 96);
        const int w = Spin->Width();
        EXPECT_EQ(Spin->Height(), c.Hauteur) << c.Dpi;
        const TRect haut = Spin->BoutonHaut()->BoundsRect();
        const TRect bas = Spin->BoutonBas()->BoundsRect();
        EXPECT_EQ(haut, (TRect{w - c.Bouton, 0, w, c.Hauteur / 2})) << c.Dpi;
        // The lower button ends at twice the halved height: 2 * 10 = 20 and 2 * 15 = 30. With an
        // odd height the last row of pixels would stay outside both buttons.
        EXPECT_EQ(bas, (TRect{w - c.Bouton, c.Hauteur / 2, w, 2 * (c.Hauteur / 2)})) << c.Dpi;
        EXPECT_EQ(Spin->Edition()->Left(), 0) << c.Dpi;
        // The edit takes all the width the buttons leave, without gap or overlap.
        EXPECT_EQ(Spin->Edition()->Width(), w - c.Bouton) << c.Dpi;
    }
}

TEST_F(SpinEdit, UnPasArreteParLesBornesNeChangeRienEtNeSeDitPas) {
    // One below the upper bound, so the first step of 1 reaches it and the second has nowhere to
    // go.
    Spin->SetMaxValue(10);
    Spin->SetValue(9);
    std::vector<TControl*> hausses, baisses;
    Spin->OnUpButtonClick = [&](TControl* S) { hausses.push_back(S); };
    Spin->OnDownButtonClick = [&](TControl* S) { baisses.push_back(S); };
    Spin->BoutonHaut()->Click();
    EXPECT_DOUBLE_EQ(Spin->Value(), 10);
    ASSERT_EQ(hausses.size(), 1u);
    // For a click the sender is the button itself, not the spin edit; a step made from the
    // keyboard names the spin.
    EXPECT_EQ(hausses[0], Spin->BoutonHaut());
    // Already at 10: neither the value nor the edit's text moves, and the event count stays at 1.
    Spin->BoutonHaut()->Click();
    EXPECT_DOUBLE_EQ(Spin->Value(), 10);
    EXPECT_EQ(Utf16VersUtf8(Spin->Edition()->Text()), "10");
    EXPECT_EQ(hausses.size(), 1u);
    Spin->SetIncrement(4);
    // 10 - 4 = 6 is within the bounds, so the whole step is taken and told.
    Spin->BoutonBas()->Click();
    EXPECT_DOUBLE_EQ(Spin->Value(), 6);
    ASSERT_EQ(baisses.size(), 1u);
    EXPECT_EQ(baisses[0], Spin->BoutonBas());
    Spin->BoutonBas()->Click();
    Spin->BoutonBas()->Click();
    EXPECT_DOUBLE_EQ(Spin->Value(), 0);
    EXPECT_EQ(baisses.size(), 2u);
}

TEST_F(SpinEdit, UnClicPuisUnDoubleClicFontChacunUnPas) {
    Spin->SetValue(0);
    Focaliser();
    QWidget* haut = Spin->BoutonHaut()->Widget();
    ASSERT_NE(haut, nullptr);
    Souris(haut, QEvent::MouseButtonPress, 1000);
    Souris(haut, QEvent::MouseButtonRelease, 1010);
    EXPECT_DOUBLE_EQ(Spin->Value(), 1);
    // Qt delivers the second press of a double click as MouseButtonDblClick, not as another
    // MouseButtonPress. A button listening to plain presses alone would lose this step and stay at
    // 1.
    Souris(haut, QEvent::MouseButtonDblClick, 1100);
    Souris(haut, QEvent::MouseButtonRelease, 1110);
    Pomper();
    EXPECT_DOUBLE_EQ(Spin->Value(), 2);
}

TEST_F(SpinEdit, LesPasDuClavierSeDisentParLeSpinEtSesEvenementsParLEdition) {
    std::vector<TControl*> hausses, changements;
    Spin->OnUpButtonClick = [&](TControl* S) { hausses.push_back(S); };
    Spin->OnChange = [&](TControl* S) { changements.push_back(S); };
    Focaliser();
    Spin->SetValue(3);
    // How many changes one SetValue raises is left open; only the sender of the last is looked at,
    // and it is the inner edit.
    ASSERT_FALSE(changements.empty());
    EXPECT_EQ(changements.back(), Spin->Edition());
    // The Up key in the edit does the work of the upper button: 3 becomes 4, with one event.
    Taper(Spin->Edition()->Widget(), Qt::Key_Up, {});
    EXPECT_DOUBLE_EQ(Spin->Value(), 4);
    ASSERT_EQ(hausses.size(), 1u);
    EXPECT_EQ(hausses[0], Spin);
}

TEST_F(SpinEdit, EchapRetourEtTabulationPassentParToucheSaisie) {
    // A second field on the form, so that Tab has somewhere else to go.
    auto* apres = new TVXEdit(Forme.get());
    apres->SetParent(Forme.get());
    apres->SetBounds(10, 100, 100, 20);
    Focaliser();
    Taper(Spin->Edition()->Widget(), Qt::Key_Escape, QString(QChar(0x1B)));
    Taper(Spin->Edition()->Widget(), Qt::Key_Return, "\r");
    // An ordinary character between the special keys: it must stay in the edit, so 5 is missing
    // from the expected list.
    Taper(Spin->Edition()->Widget(), Qt::Key_5, "5");
    Taper(Spin->Edition()->Widget(), Qt::Key_Tab, "\t");
    EXPECT_EQ(Spin->Touches, (std::vector<WORD>{VK_ESCAPE, VK_RETURN, VK_TAB}));
}

TEST_F(SpinEdit, DesactiverLeSpinDesactiveSesEnfants) {
    // The state is set on the spin alone; the edit and both buttons must follow it in both
    // directions.
    Spin->SetEnabled(false);
    EXPECT_FALSE(Spin->Edition()->Enabled());
    EXPECT_FALSE(Spin->BoutonHaut()->Enabled());
    EXPECT_FALSE(Spin->BoutonBas()->Enabled());
    Spin->SetEnabled(true);
    EXPECT_TRUE(Spin->Edition()->Enabled());
    EXPECT_TRUE(Spin->BoutonHaut()->Enabled());
}

}  // namespace
}  // namespace vx
