// The project's glyphs (below F000) as they render: none is still a
// placeholder, and each one stays legible at 12 pixels.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <map>
#include <string>
#include <string_view>

#include "ui/icones/OrnafontCodes.h"

namespace vx {
namespace {

constexpr char32_t kPremierCodeSource = 0xF000;
constexpr std::u16string_view kPrefixe = u"C_icon_";
// The em's share above the baseline (857 of 1000 units).
constexpr double kPartAscendante = 0.857;

QRawFont ChargerPolice(const char* AChemin, int ATaille) {
    QFile fichier(QString::fromUtf8(AChemin));
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return QRawFont(fichier.readAll(), ATaille, QFont::PreferNoHinting);
}

// A glyph drawn in black on white in its box (the em square, as wide as
// the advance), anti-aliased, the baseline at the ascent.
QImage Rendu(const QRawFont& APolice, char32_t ACode, int ATaille) {
    QImage image(ATaille, ATaille, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    const QList<quint32> index = APolice.glyphIndexesForString(QString(QChar(ACode)));
    if (index.size() != 1 || index[0] == 0) return image;
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.translate(0, kPartAscendante * ATaille);
    peintre.fillPath(APolice.pathForGlyph(index[0]), Qt::black);
    return image;
}

// The ink's share of the box: each pixel counts by its darkness.
double PartEncree(const QImage& AImage) {
    double encre = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) encre += (255 - qGray(AImage.pixel(x, y))) / 255.0;
    return encre / (AImage.width() * AImage.height());
}

struct TypeEcart {
    int Differents = 0;  // pixels clearly lighter in one rendering than in the other
    int Encres = 0;      // pixels inked in either
};

TypeEcart Ecart(const QImage& A, const QImage& B) {
    TypeEcart e;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const int a = qGray(A.pixel(x, y)), b = qGray(B.pixel(x, y));
            if (a < 160 || b < 160) ++e.Encres;
            if (std::abs(a - b) > 96) ++e.Differents;
        }
    return e;
}

std::string Nom8(const TypeGlypheOrnafont& AGlyphe) {
    return QString::fromUtf16(AGlyphe.Nom).toStdString();
}

class RenduGlyphes : public ::testing::Test {
protected:
    static QRawFont Police(int ATaille) { return ChargerPolice(VX_FICHIER_ORNAFONT, ATaille); }
    static QRawFont Ebauches(int ATaille) {
        return ChargerPolice(VX_FICHIER_ORNAFONT_EBAUCHES, ATaille);
    }
};

// Each glyph rendered beside the placeholder ebauches.py writes for its
// code (the build's reference font of placeholders): at every size a good
// share of their ink differs, so that no placeholder, even redrawn a
// little, passes for a pictogram.
TEST_F(RenduGlyphes, AucunGlypheNEstUneEbauche) {
    for (int taille : {12, 16, 24}) {
        const QRawFont police = Police(taille), ebauches = Ebauches(taille);
        ASSERT_TRUE(police.isValid() && ebauches.isValid()) << VX_FICHIER_ORNAFONT_EBAUCHES;
        for (const TypeGlypheOrnafont& g : GlyphesOrnafont()) {
            if (g.Code >= kPremierCodeSource) continue;
            const QImage ebauche = Rendu(ebauches, g.Code, taille);
            // The reference really is a placeholder: its frame inks the top of the box.
            int haut = 255;
            for (int y = 0; y <= taille / 6; ++y)
                haut = std::min(haut, qGray(ebauche.pixel(taille / 2, y)));
            ASSERT_LT(haut, 160) << Nom8(g) << " at " << taille << " px";
            const TypeEcart e = Ecart(Rendu(police, g.Code, taille), ebauche);
            EXPECT_GE(e.Differents * 4, e.Encres)
                << Nom8(g) << " at " << taille << " px looks like its placeholder: " << e.Differents
                << " of " << e.Encres << " inked pixels differ";
        }
    }
}

// At 12 pixels a glyph's ink covers between 8 % and 70 % of its box: less
// is hairlines that vanish, more a blot whose shape is lost. The glyphs
// named below are thin by their very name.
TEST_F(RenduGlyphes, LisibleA12Pixels) {
    const std::map<std::u16string, std::string> exceptions = {
        {u"check_fin", "the thin check mark: a single thin stroke"},
    };
    const QRawFont police = Police(12);
    ASSERT_TRUE(police.isValid());
    std::size_t exceptionsVues = 0;
    for (const TypeGlypheOrnafont& g : GlyphesOrnafont()) {
        if (g.Code >= kPremierCodeSource) continue;
        const double part = PartEncree(Rendu(police, g.Code, 12));
        const std::u16string_view nom(g.Nom);
        if (nom.starts_with(kPrefixe) &&
            exceptions.contains(std::u16string(nom.substr(kPrefixe.size())))) {
            // Even an exception shows, and stays one: else it leaves the list.
            EXPECT_GT(part, 0.04) << Nom8(g);
            EXPECT_TRUE(part < 0.08 || part > 0.70) << Nom8(g) << " is no longer an exception";
            ++exceptionsVues;
            continue;
        }
        EXPECT_GE(part, 0.08) << Nom8(g) << " covers " << part * 100 << " % of its box";
        EXPECT_LE(part, 0.70) << Nom8(g) << " covers " << part * 100 << " % of its box";
    }
    EXPECT_EQ(exceptionsVues, exceptions.size()) << "an exception names no glyph of the table";
}

}  // namespace
}  // namespace vx
