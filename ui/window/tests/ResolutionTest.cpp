// Sizes are written for 96 DPI and shown at the screen's: a window made on
// a 144- or 192-DPI screen grows, its controls and fonts with it; a control
// put in a parent takes the parent's resolution.

#include <gtest/gtest.h>

#include <memory>

#include "OutilsFenetres.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

class Resolution : public tests::TestFenetres {};

TEST_F(Resolution, UnePoliceFaitePourLEcranEstAsaResolution) {
    struct Cas {
        int Dpi, Hauteur;
    };
    // The default font is 8 points, so its height follows the DPI: 8 * 96 / 72 = 10.67 gives -11,
    // 8 * 144 / 72 = 16 gives -16, and 8 * 192 / 72 = 21.33 gives -21.
    for (const Cas& c : {Cas{96, -11}, Cas{144, -16}, Cas{192, -21}}) {
        // The setting must precede the font, which takes its resolution when it is built.
        Regler(&DefinirDpi, &DpiDefini, c.Dpi);
        const TFont police;
        EXPECT_EQ(police.PixelsPerInch(), c.Dpi);
        EXPECT_EQ(police.Height(), c.Hauteur) << "8 points at " << c.Dpi;
        EXPECT_EQ(police.Size(), 8);
    }
    // The last pass left the setting at 192, yet a zero or negative resolution falls back to 96
    // and not to the screen's.
    EXPECT_EQ(TFont(0).PixelsPerInch(), 96) << "no resolution: 96";
    EXPECT_EQ(TFont(-5).Height(), -11);
}

TEST_F(Resolution, UneFicheDessineeA96GranditQuandSaFenetreEstFaite) {
    Regler(&DefinirDpi, &DpiDefini, 192);
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 300, 200);
    auto* bouton = new TButton(&forme);
    bouton->SetParent(&forme);
    bouton->SetBounds(10, 20, 75, 25);
    bouton->Font().SetSize(9);
    bouton->FontChanged();
    auto* bande = new TPanel(&forme);
    bande->SetParent(&forme);
    bande->SetAlign(alBottom);
    bande->SetHeight(30);
    EXPECT_EQ(forme.CurrentPPI(), 96) << "designed at 96 DPI";
    EXPECT_EQ(bouton->Font().Height(), -12);

    // Creating the window is what applies the scale, here 192 / 96 = 2. Until then the bounds and
    // fonts stay as designed.
    forme.HandleNeeded();
    EXPECT_EQ(forme.CurrentPPI(), 192);
    EXPECT_EQ(forme.Width(), 600);
    EXPECT_EQ(forme.Height(), 400);
    // The rectangle holds edges, not a size: left 10 and width 75 become 20 and 150, so the right
    // edge is 170.
    EXPECT_EQ(bouton->BoundsRect(), (TRect{20, 40, 170, 90}));
    EXPECT_EQ(bouton->CurrentPPI(), 192);
    EXPECT_EQ(bouton->Font().Height(), -24) << "its own font, twice as tall";
    EXPECT_EQ(bouton->Font().Size(), 9) << "the same size in points";
    EXPECT_EQ(bande->Height(), 60);
    // The form is 400 high and the band 60, which puts its top at 340.
    EXPECT_EQ(bande->Top(), 340) << "still at the bottom";
    // The existing height is multiplied, -11 * 2 = -22. Working it out again from 8 points at 192
    // DPI would give -21.
    EXPECT_EQ(forme.Font().Height(), -22) << "a window without a parent scales its font";
    EXPECT_EQ(bande->Font().Height(), -22) << "the parent's font";
    EXPECT_EQ(forme.Widget()->size(), QSize(600, 400));

    // Made again, nothing grows twice.
    forme.RecreateWnd();
    EXPECT_EQ(forme.Width(), 600);
}

TEST_F(Resolution, UnControleAncreADroiteGardeSaPlaceQuandLaFicheGrandit) {
    // A row of buttons held at the right edge of its band, as the dialog
    // boxes build theirs, is scaled once, not moved again by its anchors.
    Regler(&DefinirDpi, &DpiDefini, 192);
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 300, 200);
    auto* bande = new TPanel(&forme);
    bande->SetParent(&forme);
    bande->SetAlign(alBottom);
    bande->SetHeight(30);
    auto* bouton = new TButton(&forme);
    bouton->SetParent(bande);
    // The right edge is at 294 in a band 300 wide, a gap of 6 that must become 12 in a band of
    // 600: 438 + 150 = 588. Applying the right anchor as well would push the button 300 pixels
    // further.
    bouton->SetBounds(219, 3, 75, 24);
    bouton->SetAnchors(akTop | akRight);
    // This button starts on the left but is anchored right and bottom, so a second move by the
    // anchors would show here in both directions.
    auto* coin = new TButton(&forme);
    coin->SetParent(bande);
    coin->SetBounds(10, 3, 75, 24);
    coin->SetAnchors(akRight | akBottom);

    forme.HandleNeeded();
    ASSERT_EQ(bande->Width(), 600);
    EXPECT_EQ(bouton->BoundsRect(), (TRect{438, 6, 588, 54}));
    EXPECT_EQ(coin->BoundsRect(), (TRect{20, 6, 170, 54}));

    // The anchors still follow the band once grown.
    forme.SetWidth(700);
    // The band gains 100 pixels of width and no height, so both buttons move right by 100 and keep
    // their top.
    EXPECT_EQ(bouton->BoundsRect(), (TRect{538, 6, 688, 54}));
    EXPECT_EQ(coin->BoundsRect(), (TRect{120, 6, 270, 54}));
}

TEST_F(Resolution, UnControlePlaceDansUnParentPrendSaResolution) {
    Regler(&DefinirDpi, &DpiDefini, 144);
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 200, 100);
    forme.HandleNeeded();
    ASSERT_EQ(forme.CurrentPPI(), 144);
    // Made after the form grew: its default size and font are for 96 DPI.
    auto* bouton = new TButton(&forme);
    EXPECT_EQ(bouton->Width(), 75);
    bouton->SetParent(&forme);
    EXPECT_EQ(bouton->CurrentPPI(), 144);
    // The ratio is 144 / 96 = 1.5 and halves round up: 75 becomes 112.5, then 113, and a height of
    // 25 becomes 37.5, then 38.
    EXPECT_EQ(bouton->Width(), 113);
    EXPECT_EQ(bouton->Height(), 38);
}

TEST_F(Resolution, UnDefilementGardeSaPlaceDansUnContenuAgrandi) {
    TScrollingWinControl boite(nullptr);
    boite.SetBounds(0, 0, 200, 100);
    auto* contenu = new TPanel(&boite);
    contenu->SetParent(&boite);
    contenu->SetBounds(0, 0, 150, 1000);
    boite.VertScrollBar().SetRange(1000);
    boite.VertScrollBar().Increment = 10;
    boite.VertScrollBar().SetPosition(100);
    // Scrolling moves the child itself, so its top is minus the position.
    ASSERT_EQ(contenu->Top(), -100);
    // The arguments are a multiplier and a divisor, so 192 over 96 doubles the range, position and
    // step along with the content.
    boite.ChangeScale(192, 96);
    EXPECT_EQ(boite.VertScrollBar().Range(), 2000);
    EXPECT_EQ(boite.VertScrollBar().Position(), 200);
    EXPECT_EQ(contenu->Top(), -200) << "the same line at the top";
    EXPECT_EQ(boite.VertScrollBar().Increment, 20);
}

TEST_F(Resolution, UneEchelleNulleOuNegativeEstIgnoree) {
    TPanel panneau(nullptr);
    panneau.SetBounds(10, 10, 100, 50);
    // A zero or negative term on either side leaves both the bounds and the resolution unchanged.
    for (const auto& [m, d] : {std::pair{0, 96}, std::pair{96, 0}, std::pair{-96, 96}}) {
        panneau.ChangeScale(m, d);
        EXPECT_EQ(panneau.BoundsRect(), (TRect{10, 10, 110, 60})) << m << "/" << d;
        EXPECT_EQ(panneau.CurrentPPI(), 96);
    }
    panneau.Font().SetPixelsPerInch(0);
    EXPECT_EQ(panneau.Font().PixelsPerInch(), 96);
}

}  // namespace
}  // namespace vx
