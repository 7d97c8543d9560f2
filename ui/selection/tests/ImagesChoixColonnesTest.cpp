// The column chooser's pictures: every one the chooser names is among the
// program's resources, with its double master, and a level strip's first
// state becomes a picture of its own, at both resolutions.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/Utf.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/selection/colonnes/ImagesChoixColonnes.h"
#include "ui/selection/colonnes/ModeleChoixColonnes.h"

namespace vx {
namespace {

QImage Ressource(const String& ANom) {
    TDonneesRessource d;
    if (!RegistreRessources::Trouver(RT_RCDATA, ANom, d)) return {};
    QImage image;
    image.loadFromData(d.Vue.data(), static_cast<int>(d.Vue.size()), "PNG");
    return image;
}

// A strip of six states AxA pixels, state i filled with grey 40 * i + 10.
void InscrireBande(const String& ANom, int ACote) {
    QImage bande(6 * ACote, ACote, QImage::Format_ARGB32);
    for (int i = 0; i < 6; ++i)
        for (int x = 0; x < ACote; ++x)
            for (int y = 0; y < ACote; ++y)
                bande.setPixel(i * ACote + x, y, qRgb(40 * i + 10, 40 * i + 10, 40 * i + 10));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    bande.save(&tampon, "PNG");
    RegistreRessources::Inscrire(RT_RCDATA, ANom, Octets(png.begin(), png.end()));
}

TEST(ImagesChoixColonnes, ChaqueImageNommeeEstDansLesRessourcesAvecSonMaitreDouble) {
    std::vector<String> noms = {u"Sigma", u"SigmaInactif", u"PaletteDesCouleurs"};
    for (std::int32_t n = 1; n <= 10; ++n) noms.push_back(TModeleChoixColonnes::ImageNiveau(n));
    OublierImagesRessourcesAbsentes();
    for (const String& nom : noms) {
        SCOPED_TRACE(Utf16VersUtf8(nom));
        const QImage simple = Ressource(nom), double_ = Ressource(nom + u"@2x");
        ASSERT_FALSE(simple.isNull());
        ASSERT_FALSE(double_.isNull());
        EXPECT_EQ(double_.width(), 2 * simple.width());
        EXPECT_EQ(double_.height(), 2 * simple.height());
        // The level pictures are strips of six square states.
        const bool bande = nom.starts_with(u"DeployerPourListe") || nom == u"CumulSans";
        EXPECT_EQ(simple.width(), (bande ? 6 : 1) * simple.height());
        // Drawn, not blank.
        bool trace = false;
        for (int x = 0; x < simple.width() && !trace; ++x)
            for (int y = 0; y < simple.height() && !trace; ++y)
                trace = qAlpha(simple.pixel(x, y)) == 255;
        EXPECT_TRUE(trace);
        ChargerPngRessource(nom);
    }
    EXPECT_TRUE(ImagesRessourcesAbsentes().empty());
}

TEST(ImagesChoixColonnes, LePremierEtatDUneBandeDevientUneImageAuxDeuxResolutions) {
    InscrireBande(u"BandeEssai", 4);
    InscrireBande(u"BandeEssai@2x", 8);
    const String premier = RessourcePremierEtat(u"BandeEssai");
    EXPECT_NE(premier, u"BandeEssai");
    EXPECT_EQ(RessourcePremierEtat(u"BandeEssai"), premier);
    for (const auto& [nom, cote] : {std::pair{premier, 4}, std::pair{premier + u"@2x", 8}}) {
        SCOPED_TRACE(Utf16VersUtf8(nom));
        const QImage image = Ressource(nom);
        ASSERT_EQ(image.width(), cote);
        ASSERT_EQ(image.height(), cote);
        // Only the first state's pixels.
        for (int x = 0; x < cote; ++x) EXPECT_EQ(qRed(image.pixel(x, cote / 2)), 10);
    }
}

TEST(ImagesChoixColonnes, UneBandeAbsenteGardeSonNom) {
    EXPECT_EQ(RessourcePremierEtat(u"BandeQuiNExistePas"), u"BandeQuiNExistePas");
    TDonneesRessource d;
    EXPECT_FALSE(RegistreRessources::Trouver(RT_RCDATA, u"BandeQuiNExistePas_Etat1", d));
}

}  // namespace
}  // namespace vx
