#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/Fiche.h"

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
    auto* cadre = CreerCadre<TVXSkinFrame>(&forme);
    cadre->SetParent(&forme);
    cadre->SetAlign(alClient);
    cadre->SetShowCaption(u"Planche des conteneurs");
    cadre->SetShowCaptionVAlign(vaBottom);

    auto* grille = new TVXGridPanel(&forme);
    grille->SetHeight(120);
    grille->SetParent(cadre);
    grille->SetAlign(alTop);
    grille->SetDrawBorders(true);
    for (TColor couleur : {clYellow, clAqua, clMoneyGreen}) {
        auto* cellule = new TPanel(&forme);
        cellule->SetBounds(0, 0, 60, 30);
        cellule->SetColor(couleur);
        cellule->SetParent(grille);
    }
    grille->ControlCollection.back().ColumnSpan = 2;  // the last one over both columns
    grille->Realign();
    auto* separateur = new TVXSplitter(&forme);
    separateur->SetParent(cadre);
    separateur->SetTop(130);
    separateur->SetAlign(alTop);
    auto* flux = new TVXFlowPanel(&forme);
    flux->SetParent(cadre);
    flux->SetTop(140);
    flux->SetHeight(60);
    flux->SetAlign(alTop);
    auto* zone = new TVXDrawingZone(&forme);
    zone->SetColor(clWhite);
    zone->SetBounds(0, 0, 80, 24);
    zone->OnCustomDraw = [](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts) {
        ACanvas.Brush.Style = bsClear;
        ACanvas.TextOut(4, 4, u"zone");
    };
    zone->SetParent(flux);
    auto* image = new TVXOrnafontImage(&forme);
    image->SetColor(clWhite);
    image->SetBounds(0, 0, 40, 24);
    image->SetCaractere(0xF188, clBlack);
    image->SetParent(flux);

    forme.Show();
    tests::Pomper();
    const QImage planche = forme.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(planche.save(dossier + "/PlancheConteneurs.png"));

    EXPECT_EQ(separateur->Height(), 8);
    EXPECT_EQ(image->Left(), 80) << "after the zone in the flow";
    // The glyph shows on the screen inside its 24 × 24 box, and not outside.
    const TPoint origine = image->ClientOrigin();
    const TPoint forme0 = forme.ClientOrigin();
    int dansBoite = 0, horsBoite = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = planche.pixel(origine.X - forme0.X + x, origine.Y - forme0.Y + y);
            if (qGray(p) >= 200) continue;
            (x >= 8 && x < 32 ? dansBoite : horsBoite)++;
        }
    EXPECT_GT(dansBoite, 40);
    EXPECT_EQ(horsBoite, 0);
}

}  // namespace
}  // namespace vx
