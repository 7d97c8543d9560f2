#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"

namespace vx {
namespace {

// A screen as the console builds them: a skinned frame with its caption,
// a grid panel framing its cells, a splitter, a flow panel holding a
// drawing zone and an icon-font image. Its grab is saved for review as
// <build>/ui/controls/sorties/PlancheConteneurs.png.
TEST(PlancheConteneurs, UnEcranAssembleSeDessine) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 400, 300);
    const tests::TPlancheEssai p = tests::ConstruirePlanche(forme, u"Planche des conteneurs", 120,
                                                            {clYellow, clAqua, clMoneyGreen});
    p.Grille->ControlCollection.back().ColumnSpan = 2;  // the last one over both columns
    p.Grille->Realign();

    forme.Show();
    tests::Pomper();
    const QImage planche = forme.Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(planche, "PlancheConteneurs.png"));

    EXPECT_EQ(p.Separateur->Height(), 8);
    EXPECT_EQ(p.Image->Left(), 80) << "after the zone in the flow";
    // The glyph shows on the screen inside its 24 × 24 box, and not outside.
    const TPoint origine = p.Image->ClientOrigin();
    const TPoint forme0 = forme.ClientOrigin();
    const tests::TEncreImage encre =
        tests::EncreImage(planche, origine.X - forme0.X, origine.Y - forme0.Y);
    EXPECT_GT(encre.DansBoite, 40);
    EXPECT_EQ(encre.HorsBoite, 0);
}

}  // namespace
}  // namespace vx
