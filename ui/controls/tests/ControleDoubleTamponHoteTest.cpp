/*
 * Checks how a double-buffered host places, paints and feeds the drawn controls it owns. The test
 * host places its controls again at each buffer redraw, and one left out of a redraw becomes
 * hidden. The fixture waits for a first complete redraw, then the tests send mouse and hint
 * messages to the host and look at what the fake controls recorded.
 */
#include <gtest/gtest.h>

#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::TControleFaux;

// A host that places its first control at (10, 10) and its second one at
// (50, 10) only while ADeuxieme is set.
class THote : public TVXDoubleBufferedHote {
public:
    explicit THote(TComponent* AOwner) : TVXDoubleBufferedHote(AOwner) {
        // Taken by reference to the pointer, so the loop fills the array itself.
        for (auto*& c : Controles) {
            auto controle =
                CreerPossede<TControleFaux>(this, CanvasControles(), nullptr, false, 25);
            controle->SetHeight(16);
            // The raw pointer is kept before release() hands the control to the host, which owns
            // it from then on; the array only borrows it.
            c = controle.get();
            AjouterDrawControl(Possede<TDrawControl>(controle.release()));
        }
    }

    TControleFaux* Controles[2] = {};
    bool Deuxieme = true;

protected:
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        Routeur().Placer(Controles[0], {10, 10}, TCtrlColors::CreateOne(clNone));
        if (Deuxieme) Routeur().Placer(Controles[1], {50, 10}, TCtrlColors::CreateOne(clNone));
    }
};

class HoteDoubleTampon : public ::testing::Test {
protected:
    void SetUp() override {
        Forme.SetBounds(0, 0, 200, 100);
        Hote->SetBounds(0, 0, 120, 40);
        Hote->SetParent(&Forme);
        Forme.Show();
        // A first redraw must be over, since the controls get their places there. A failure here
        // keeps the test body from running.
        ASSERT_TRUE(tests::PomperJusqua([&] { return Hote->Ready() && !Hote->BufferDirty(); }));
    }

    // Declared before the host, whose initialiser takes its address.
    TForm Forme{nullptr};
    THote* Hote = new THote(&Forme);
};

TEST_F(HoteDoubleTampon, ChaqueRedessinPlaceEtPeintLesControles) {
    TControleFaux* premier = Hote->Controles[0];
    TControleFaux* second = Hote->Controles[1];
    ASSERT_TRUE(second->GetVisible());
    ASSERT_FALSE(premier->Peintures.empty());
    EXPECT_EQ(premier->Peintures.back().Canvas, &Hote->DrawingCanvas());
    EXPECT_FALSE(premier->Peintures.back().Hot);
    EXPECT_EQ(premier->GetRectEcran().Left, Hote->ClientToScreen({10, 0}).X)
        << "the controls know where the host stands on screen";

    Hote->Deuxieme = false;
    // The redraw is done by the time this returns; the checks below pump nothing.
    Hote->Repaint();
    EXPECT_TRUE(premier->GetVisible());
    EXPECT_FALSE(second->GetVisible()) << "not placed again: hidden";
    EXPECT_EQ(Hote->DrawControlAt(55, 15, true), nullptr);
}

TEST_F(HoteDoubleTampon, LaSourisVaAuxControles) {
    TControleFaux* second = Hote->Controles[1];
    int clics = 0;
    second->FOnClick = [&](TObject*) { ++clics; };
    Hote->Perform(WM_MOUSEMOVE, 0, MakeLParam(55, 15));
    EXPECT_EQ(Hote->HotDrawControl(), second);
    EXPECT_EQ(second->Peintures.back().Canvas, &Hote->CanvasFenetre()) << "hover on the window";
    EXPECT_EQ(Hote->Cursor, 25);
    Hote->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(55, 15));
    // Released one pixel away from the press but still on the same control, which counts as a
    // click.
    Hote->Perform(WM_LBUTTONUP, 0, MakeLParam(56, 16));
    EXPECT_EQ(clics, 1);
    Hote->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Hote->HotDrawControl(), nullptr);
    EXPECT_EQ(Hote->Cursor, crDefault);
}

TEST_F(HoteDoubleTampon, LaBulleEstCelleDuControle) {
    TControleFaux* second = Hote->Controles[1];
    second->SetCaption(u"Une légende coupée");
    THintInfo info;
    info.CursorPos = {55, 15};
    info.HintStr = u"avant";
    Hote->Hint = u"hôte";
    // The message carries the address of info, and the host writes its answer there.
    Hote->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    // With no hint set on the control, its caption replaces both the incoming text and the host's
    // own hint. Once a hint is set, it wins over the caption.
    EXPECT_EQ(info.HintStr, u"Une légende coupée");
    EXPECT_EQ(info.CursorRect, second->GetBoundsRect()) << "asked again outside the control";

    second->SetHint(u"Aide");
    Hote->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.HintStr, u"Aide");
}

}  // namespace
}  // namespace vx
