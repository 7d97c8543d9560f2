// The skinned panel edit: one entry line high whatever is asked, the zone
// of its in-place entry, and its painting enabled and disabled.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// Resolves a possibly symbolic colour to plain RGB before converting it, so that it can be
// compared with grabbed pixels. The tests mask both sides with 0xFFFFFF, which leaves alpha out of
// the comparison.
QRgb Rgb(TColor ACouleur) {
    return CouleurVersQRgb(ColorToRGB(ACouleur));
}

class PanneauEdition : public ::testing::Test {
protected:
    PanneauEdition() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 120);
        E = new TVXPanelEdit(Forme.get());
        E->SetParent(Forme.get());
        E->SetBounds(10, 10, 200, 20);
    }
    ~PanneauEdition() override { Forme.reset(); }
    // Shows the form and pumps the pending events before grabbing, so a property changed since the
    // last call is in the picture. One test can therefore call it several times.
    QImage Image() {
        Forme->Show();
        tests::Pomper();
        return E->Widget()->grab().toImage();
    }
    // The pixels of the field (inside the frame) that are not its background.
    static int Encre(const QImage& AImage, QRgb AFond) {
        // The comparison is exact, so the soft edges of antialiased letters count as ink too. The
        // loops skip the outermost pixel on each side because the frame is drawn there.
        int n = 0;
        for (int y = 1; y < AImage.height() - 1; ++y)
            for (int x = 1; x < AImage.width() - 1; ++x)
                if ((AImage.pixel(x, y) & 0xFFFFFF) != (AFond & 0xFFFFFF)) ++n;
        return n;
    }

    // Declared before the form, so it is built first and destroyed after it.
    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
    TVXPanelEdit* E = nullptr;
};

TEST_F(PanneauEdition, ResteHautDUneLigneQuoiQueDemandentSesAncres) {
    auto* cadre = new TPanel(Forme.get());
    cadre->SetParent(Forme.get());
    cadre->SetBounds(0, 40, 250, 60);
    E->SetParent(cadre);
    E->SetBounds(10, 10, 200, 20);
    E->SetAnchors(akLeft | akTop | akRight | akBottom);
    // The anchors would stretch it to 40 px high, and 20 px wider.
    cadre->SetBounds(0, 40, 270, 80);
    EXPECT_EQ(E->Height(), 20);
    EXPECT_EQ(E->Width(), 220);
    E->SetHeight(40);
    EXPECT_EQ(E->Height(), 20);
    E->SetAlign(alClient);
    EXPECT_EQ(E->Height(), 20);
    // The fixed height is not a constant 20: it follows the scale, 20 * 144 / 96 = 30.
    Forme->ChangeScale(144, 96);
    EXPECT_EQ(E->Height(), 30);
}

TEST_F(PanneauEdition, LaZoneDEditionEstLaLigneDuTexte) {
    // The expected zone is worked out from the control's own font at 96 dpi. The two assertions
    // keep the margin above the line from being negative: a line of 14 would give haut = 3 and the
    // zone {3, 3, 197, 17}.
    const int ligne = VXDrawText::TaillePoliceSelonDPI(&E->Font(), u"0", 96).cy;
    ASSERT_GT(ligne, 0);
    ASSERT_LT(ligne, 20);
    const int haut = (20 - ligne) / 2;
    EXPECT_EQ(E->GetZoneEdition(0), (TRect{3, haut, 197, haut + ligne}));
    // The mode changes nothing, and the interface answers the same.
    IControleFacadeEdition* facade = E;
    EXPECT_EQ(facade->GetZoneEdition(2), E->GetZoneEdition(0));
    // The right edge stays 3 pixels inside the width: 200 gives 197 and 120 gives 117.
    E->SetWidth(120);
    EXPECT_EQ(E->GetZoneEdition(0).Right, 117);
}

TEST_F(PanneauEdition, ChampBlancEncadreEtTexteGrasActifGrisDesactive) {
    EXPECT_TRUE(E->Font().Style().Contient(fsBold));
    E->SetCaption(u"Serveur principal");
    QImage image = Image();
    tests::SauverPlanche(image, "PanneauEditionActif.png");
    const QRgb cadre = Rgb(VXJeuxCouleurs::CouleurTexteContraste());
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, cadre & 0xFFFFFF);
    EXPECT_EQ(image.pixel(199, 19) & 0xFFFFFF, cadre & 0xFFFFFF);
    const QRgb blanc = Rgb(VXJeuxCouleurs::CouleurFondSaisie(false));
    // Just inside the right-hand frame at mid height, where the caption must not reach, so the
    // pixel shows the bare background.
    EXPECT_EQ(image.pixel(198, 10) & 0xFFFFFF, blanc & 0xFFFFFF);
    const int encreActive = Encre(image, blanc);
    EXPECT_GT(encreActive, 20);

    E->SetEnabled(false);
    image = Image();
    tests::SauverPlanche(image, "PanneauEditionDesactive.png");
    const QRgb gris = qRgb(0xEF, 0xEF, 0xEF);
    EXPECT_EQ(image.pixel(198, 10) & 0xFFFFFF, gris & 0xFFFFFF);
    EXPECT_GT(Encre(image, gris), 20);
    // Without a caption the field is plain.
    E->SetCaption(u"");
    EXPECT_EQ(Encre(Image(), gris), 0);
}

}  // namespace
}  // namespace vx
