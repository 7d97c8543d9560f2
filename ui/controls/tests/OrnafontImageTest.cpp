#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

#include "ui/controls/images/OrnafontImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// The smallest rectangle (right and bottom exclusive) of the pixels clearly
// darker than white, and how many there are.
struct Encre {
    TRect Boite{};
    int Nombre = 0;
};

Encre EncreDe(const QImage& AImage) {
    Encre e;
    e.Boite = {AImage.width(), AImage.height(), 0, 0};
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (qGray(AImage.pixel(x, y)) < 200) {
                ++e.Nombre;
                e.Boite.Left = std::min(e.Boite.Left, x);
                e.Boite.Top = std::min(e.Boite.Top, y);
                e.Boite.Right = std::max(e.Boite.Right, x + 1);
                e.Boite.Bottom = std::max(e.Boite.Bottom, y + 1);
            }
    return e;
}

class OrnafontImage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InscrirePolicesSubstitution());
        ASSERT_TRUE(ChargerPoliceOrnafont());
        Parent.SetBounds(0, 0, 200, 100);
        Image.SetColor(clWhite);
        Image.SetParent(&Parent);
        Image.SetBounds(0, 0, 40, 24);
        Image.SetCaractere(0xF188, clBlack);
    }

    TPanel Parent{nullptr};
    TVXOrnafontImage Image{nullptr};
};

TEST_F(OrnafontImage, LeGlypheEstDansUneBoiteCarreeCentree) {
    EXPECT_EQ(Image.BoiteGlyphe(), (TRect{8, 0, 32, 24}));
    const Encre e = EncreDe(Image.Tampon().Image());
    ASSERT_GT(e.Nombre, 40);
    EXPECT_GE(e.Boite.Left, 8) << "nothing left of the 24 × 24 box";
    EXPECT_LE(e.Boite.Right, 32) << "nothing right of it";
    EXPECT_LE(std::abs((e.Boite.Left - 8) - (32 - e.Boite.Right)), 2) << "centred in it";
}

TEST_F(OrnafontImage, UneTailleDeGlypheFixeEtUnCadre) {
    Image.SetGlyphSize(12);
    Image.SetVerticalAlignment(vaTop);
    EXPECT_EQ(Image.BoiteGlyphe(), (TRect{14, 0, 26, 12}));
    const Encre e = EncreDe(Image.Tampon().Image());
    ASSERT_GT(e.Nombre, 10);
    EXPECT_LE(e.Boite.Bottom, 12);
    Image.ChangeScale(144, 96);
    EXPECT_EQ(Image.GlyphSize(), 18);

    Image.SetEncadre(true);
    EXPECT_EQ(CouleurDepuisQRgb(Image.Tampon().Image().pixel(0, 0)),
              ColorToRGB(VXJeuxCouleurs::CouleurBordure()));
}

// Scaled after it was drawn (a form whose window is made at a higher
// resolution), the image draws its glyph again at the new size: the buffer
// must not keep the glyph of the old one.
TEST_F(OrnafontImage, MiseAEchelleLeGlypheDessineSuitLaTaille) {
    struct Cas {
        std::uint16_t TailleGlyphe;  // 0: the zone's
        const char* Nom;
    };
    for (const Cas& c : {Cas{18, "fixed glyph size"}, Cas{0, "glyph as large as the zone"}}) {
        SCOPED_TRACE(c.Nom);
        TPanel parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        TVXOrnafontImage image(nullptr);
        image.SetColor(clWhite);
        image.SetParent(&parent);
        image.SetBounds(0, 0, 26, 26);
        image.SetGlyphSize(c.TailleGlyphe);
        image.SetCaractere(0xF0C0, clBlack);
        const Encre avant = EncreDe(image.Tampon().Image());
        ASSERT_GT(avant.Nombre, 20);

        image.ChangeScale(192, 96);
        ASSERT_EQ(image.Width(), 52);
        const Encre apres = EncreDe(image.Tampon().Image());
        EXPECT_NEAR(apres.Boite.Largeur(), 2 * avant.Boite.Largeur(), 3);
        EXPECT_NEAR(apres.Boite.Hauteur(), 2 * avant.Boite.Hauteur(), 3);
        EXPECT_GT(apres.Nombre, 3 * avant.Nombre) << "about four times the inked pixels";
        const TRect boite = image.BoiteGlyphe();
        EXPECT_GE(apres.Boite.Left, boite.Left);
        EXPECT_LE(apres.Boite.Right, boite.Right);
        image.SetParent(nullptr);
    }
}

// Pixels with a clear hue (a coloured badge), not greys.
int PixelsColores(const QImage& AImage) {
    int n = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const QRgb p = AImage.pixel(x, y);
            const int haut = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int bas = std::min({qRed(p), qGreen(p), qBlue(p)});
            n += haut - bas > 80;
        }
    return n;
}

// Disabled, the image draws its descriptor in the disabled state: the
// badge loses its colour for the disabled grey.
TEST_F(OrnafontImage, DesactiveeLeBadgeEstGrise) {
    Image.SetInfoChar(TypeInfoChar::CreateFull(0xF188, fsCheckAll, vaTop, fcRed, efsNormal));
    EXPECT_GT(PixelsColores(Image.Tampon().Image()), 5);
    Image.SetEnabled(false);
    Image.Invalidate();
    EXPECT_EQ(PixelsColores(Image.Tampon().Image()), 0);
    EXPECT_GT(EncreDe(Image.Tampon().Image()).Nombre, 40) << "the glyph is still drawn";
    EXPECT_EQ(Image.InfoChar().PictoState, efsNormal) << "on a copy of the descriptor";
}

}  // namespace
}  // namespace vx
