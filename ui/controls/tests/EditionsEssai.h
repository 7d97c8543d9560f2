#pragma once
// The focus given to a control in its shown, active form, and the fixture
// of the skinned edits' tests: a borderless 400 × 200 form on the test
// screen, the icon font loaded, the tick count moved by hand; the edit
// focused; Return beside a default button that notes its clicks; the
// press, release, double click and late third press of a triple click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

// AForme shown and active, AControle focused in it.
inline void FocaliserDans(TForm& AForme, TWinControl* AControle) {
    AForme.Show();
    QApplication::setActiveWindow(AForme.Widget());
    Pomper();
    AControle->SetFocus();
    Pomper();
    ASSERT_TRUE(AControle->Focused());
}

class TestEditions : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    TEcranEssai FEcran;
    TestEditions() {
        EXPECT_TRUE(ChargerPoliceOrnafont());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
    }
    ~TestEditions() override { Forme.reset(); }

    // The form shown and active, the edit focused.
    void Focaliser(TWinControl* AEdit) { FocaliserDans(*Forme, AEdit); }

    // Return pressed in AEdit, focused, beside the form's default button:
    // AJournal notes "exit" when the edit is left and "defaut" at the
    // button's click, after what the edit's own handlers note.
    template <class E>
    void EntreeAvecBoutonParDefaut(E* AEdit, std::vector<std::string>& AJournal) {
        auto bouton = std::make_unique<TButton>(Forme.get());
        bouton->SetParent(Forme.get());
        bouton->SetBounds(200, 10, 75, 25);
        bouton->Default = true;
        bouton->OnClick = [&AJournal](TControl*) { AJournal.push_back("defaut"); };
        AEdit->OnExit = [&AJournal](TControl*) { AJournal.push_back("exit"); };
        Focaliser(AEdit);
        Taper(AEdit->Widget(), Qt::Key_Return, "\r");
        AEdit->OnExit = nullptr;
    }

    // A click and a double click at AInstant, then a third press AApres ms
    // after the double click, the tick count moved as far.
    void TroisClics(QWidget* AWidget, QPoint APoint, std::uint64_t AInstant, std::int64_t AApres) {
        Souris(AWidget, QEvent::MouseButtonPress, APoint, AInstant);
        Souris(AWidget, QEvent::MouseButtonRelease, APoint, AInstant + 1);
        Souris(AWidget, QEvent::MouseButtonDblClick, APoint, AInstant + 100);
        Souris(AWidget, QEvent::MouseButtonRelease, APoint, AInstant + 101);
        Tick.Avancer(AApres);
        const auto troisieme = AInstant + 100 + static_cast<std::uint64_t>(AApres);
        Souris(AWidget, QEvent::MouseButtonPress, APoint, troisieme);
        Souris(AWidget, QEvent::MouseButtonRelease, APoint, troisieme + 1);
        Pomper();
    }

    TTickCountManuel Tick;
    std::unique_ptr<TForm> Forme;
};

}  // namespace vx::tests
