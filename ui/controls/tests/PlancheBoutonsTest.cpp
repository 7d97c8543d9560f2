// The flat buttons on a screen, grabbed: the six looks side by side, the
// rounded faces on their parent, a caption under its glyph. The grab is
// saved for review as <build>/ui/controls/sorties/PlancheBoutons.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

TColor CouleurPixel(const QImage& AImage, TPoint APoint) {
    const QRgb p = AImage.pixel(APoint.X, APoint.Y);
    return RGB(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p)));
}

class PlancheBoutons : public ::testing::Test {
protected:
    PlancheBoutons() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        EXPECT_TRUE(ChargerPoliceOrnafont());
        Forme.BorderStyle = bsNone;
        Forme.SetBounds(0, 0, 440, 200);
        Forme.SetColor(clWhite);
    }
    TVXFlatBoutonImage* Bouton(TRect ABornes, StringView ACaption = {}) {
        auto* b = new TVXFlatBoutonImage(&Forme);
        b->SetAutosize(false);
        b->SetParent(&Forme);
        b->SetBoundsRect(ABornes);
        b->SetCaractereOrnafont(0xF021, clNone);
        if (!ACaption.empty()) b->SetCaption(String(ACaption));
        return b;
    }
    // A point of the button in the grab of the form.
    TPoint SurLaForme(TVXFlatBoutonImage* AB, TPoint APoint) {
        const TPoint o = AB->ClientOrigin(), f = Forme.ClientOrigin();
        return {o.X - f.X + APoint.X, o.Y - f.Y + APoint.Y};
    }
    QImage Grab() {
        tests::Pomper();
        return Forme.Widget()->grab().toImage();
    }

    TForm Forme{nullptr};
};

TEST_F(PlancheBoutons, LesSixAspectsLesFacesArrondiesEtUneLegendeCentree) {
    struct Aspect {
        EnumFBITypeImage Etat;
        TColor Face;
    };
    // The six-state look's backgrounds (no face colour given).
    const Aspect aspects[] = {
        {FBITI_Normal, TColor(0xF8F8F8)},  {FBITI_Disabled, TColor(0xEDEDED)},
        {FBITI_Click, TColor(0x776E6B)},   {FBITI_Down, TColor(0x776E6B)},
        {FBITI_MouseOn, TColor(0xE2E2E2)}, {FBITI_DownMouseOn, TColor(0x4B4B4B)},
    };
    TVXFlatBoutonImage* six[6] = {};
    for (int i = 0; i < 6; ++i) six[i] = Bouton({10 + 50 * i, 10, 50 + 50 * i, 50});
    six[1]->SetEnabled(false);
    six[3]->SetGroupIndex(1);
    six[3]->SetDown(true);
    six[4]->Perform(CM_MOUSEENTER, 0, 0);
    six[5]->SetGroupIndex(2);
    six[5]->SetDown(true);
    six[5]->Perform(CM_MOUSEENTER, 0, 0);

    // Rounded faces: a disabled rounded rectangle and a pill with a caption.
    const TColor faceArrondie = TColor(0x40A0C0);
    TVXFlatBoutonImage* arrondi = Bouton({10, 70, 90, 100});
    arrondi->SetFaceStyle(TVXFlatBoutonImage::fsRoundRect);
    arrondi->SetFaceColor(faceArrondie);
    arrondi->SetEnabled(false);
    TVXFlatBoutonImage* pilule = Bouton({110, 70, 230, 100}, u"Pilule");
    pilule->SetCaptionLayout(ftlRight);
    pilule->SetCaptionLineCount(1);
    pilule->SetFaceStyle(TVXFlatBoutonImage::fsRounded);
    pilule->SetFaceColor(clSkyBlue);

    // A caption under its glyph.
    TVXFlatBoutonImage* dessous = Bouton({250, 70, 350, 130}, u"Actualiser");

    // The pointer away from the buttons: only the ones told are hovered.
    QCursor::setPos(700, 500);
    Forme.Show();
    QApplication::setActiveWindow(Forme.Widget());
    tests::Pomper();
    // Held down: the pressed look (let go after the grab).
    six[2]->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(20, 20));
    ASSERT_EQ(six[2]->IndexEtat(), FBITI_Click);
    const QImage planche = Grab();
    EXPECT_TRUE(tests::SauverPlanche(planche, "PlancheBoutons.png"));
    six[2]->Perform(WM_LBUTTONUP, 0, MakeLParam(20, 20));

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        if (i != 2) EXPECT_EQ(six[i]->IndexEtat(), aspects[i].Etat);
        EXPECT_EQ(CouleurPixel(planche, SurLaForme(six[i], {1, 2})), aspects[i].Face);
        // The glyph is drawn inside the face.
        int encre = 0;
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x)
                encre += CouleurPixel(planche, SurLaForme(six[i], {x, y})) != aspects[i].Face;
        EXPECT_GT(encre, 30);
    }

    // The disabled rounded face: its colour lightened, the parent's in the corner.
    EXPECT_EQ(CouleurPixel(planche, SurLaForme(arrondi, {8, 15})),
              EclaircirCouleur(faceArrondie, 80));
    EXPECT_EQ(CouleurPixel(planche, SurLaForme(arrondi, {0, 0})), clWhite);
    EXPECT_EQ(CouleurPixel(planche, SurLaForme(pilule, {0, 0})), clWhite);
    EXPECT_EQ(CouleurPixel(planche, SurLaForme(pilule, {60, 2})), ColorToRGB(clSkyBlue));

    // The caption's ink is centred on the button.
    const TRect image = dessous->RectImage();
    int gauche = dessous->Width(), droite = -1;
    for (int y = image.Bottom + 1; y < dessous->Height(); ++y)
        for (int x = 0; x < dessous->Width(); ++x)
            if (qGray(planche.pixel(SurLaForme(dessous, {x, y}).X, SurLaForme(dessous, {x, y}).Y)) <
                128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    ASSERT_GT(droite, gauche);
    EXPECT_LE(std::abs(gauche - (dessous->Width() - 1 - droite)), 1)
        << "left " << gauche << ", right " << droite;
}

}  // namespace
}  // namespace vx
