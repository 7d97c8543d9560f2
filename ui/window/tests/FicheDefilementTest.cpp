/*
 * Checks how a form scrolls its children and how a form placed inside another form behaves as a
 * child window. The scrolling fixture shows a 300 by 200 form with one panel and pumps events
 * before a test reads anything. The tests then set a range or position, or send a wheel message,
 * and read the effect from the client width and the panel's Top.
 */
#include <gtest/gtest.h>

#include "testing/PompeQt.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// A form's client scrolls with two bars of its own, which show only for a
// Range larger than the client.
class FicheDefilement : public ::testing::Test {
protected:
    FicheDefilement() {
        // With no border the client is the full 300 wide, the figure that the width checks start
        // from.
        FFiche.BorderStyle = bsNone;
        FFiche.SetBounds(0, 0, 300, 200);
        FEnfant = new TPanel(&FFiche);
        FEnfant->SetParent(&FFiche);
        FEnfant->SetBounds(10, 50, 40, 20);
        FFiche.Show();
        tests::Pomper();
    }
    TForm FFiche{nullptr};
    TPanel* FEnfant = nullptr;
};

TEST_F(FicheDefilement, UneFicheNaDAbordAucuneBarre) {
    EXPECT_FALSE(FFiche.VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(FFiche.HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(FFiche.ClientWidth(), 300);
}

TEST_F(FicheDefilement, UneEtendueAuDelaDuClientMontreLaBarreEtDefileLesEnfants) {
    FFiche.VertScrollBar().SetRange(500);
    ASSERT_TRUE(FFiche.VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(FFiche.ClientWidth(),
              300 - GetSystemMetricsForDpi(SM_CXVSCROLL, FFiche.CurrentPPI()));
    // Scrolling moves the child itself: its Top was set to 50, so position 30 leaves it at 20.
    FFiche.VertScrollBar().SetPosition(30);
    EXPECT_EQ(FEnfant->Top(), 20);
    // A range of 0 fits in the client, so the bar goes and its width returns to the client.
    FFiche.VertScrollBar().SetRange(0);
    EXPECT_FALSE(FFiche.VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(FFiche.ClientWidth(), 300);
}

TEST_F(FicheDefilement, LaMoletteNeDefilePasUneFicheSansQuOnLeDemande) {
    FFiche.VertScrollBar().SetRange(500);
    // The wheel delta is in the high word; -120 is one notch towards the user. The same message is
    // sent twice, so UseWheelForScrolling alone explains the different result.
    FFiche.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120), MakeLParam(5, 5));
    EXPECT_EQ(FFiche.VertScrollBar().Position(), 0);
    FFiche.UseWheelForScrolling = true;
    FFiche.Perform(WM_MOUSEWHEEL, MakeWParam(0, -120), MakeLParam(5, 5));
    EXPECT_GT(FFiche.VertScrollBar().Position(), 0);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(FicheIncorporee, UneFicheDansUnParentEnEstUneFenetreEnfant) {
    TForm hote(nullptr);
    hote.BorderStyle = bsNone;
    hote.SetBounds(0, 0, 400, 300);
    auto* incorporee = new TForm(&hote);
    incorporee->SetParent(&hote);
    incorporee->SetBounds(20, 30, 100, 80);
    incorporee->Show();
    hote.Show();
    tests::Pomper();
    ASSERT_NE(incorporee->Widget(), nullptr);
    EXPECT_FALSE(incorporee->Widget()->isWindow());
    EXPECT_EQ(incorporee->Widget()->parentWidget(), hote.Widget());
    EXPECT_TRUE(incorporee->Showing());
    // The bounds are relative to the host's client. The equality also shows that the embedded form
    // has no frame, though its BorderStyle was left as it was: a border would push its client
    // origin past 20,30.
    EXPECT_EQ(incorporee->ClientOrigin(), hote.ClientToScreen({20, 30}));
    // Hiding the host is enough: Showing takes the parents into account, and the embedded form is
    // not hidden itself.
    hote.Hide();
    EXPECT_FALSE(incorporee->Showing());
}

}  // namespace
}  // namespace vx
