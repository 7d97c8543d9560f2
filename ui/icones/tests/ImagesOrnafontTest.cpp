/*
 * Checks that a character descriptor becomes an image, either as a TVXPngImage or as an HTML img
 * tag with the PNG inside. A test builds a TypeInfoChar, has it drawn, then judges the result by
 * its size and by the number of pixels EncreDe finds in a given colour. The fixture prepares the
 * fonts before each test. The tag test decodes the embedded bytes and compares them with the image
 * drawn directly.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "foundation/streams/BytesStream.h"
#include "foundation/text/Utf.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "ui/icones/ImagesOrnafont.h"
#include "ui/icones/tests/OutilsGlyphes.h"

namespace vx {
namespace {

using tests::EncreDe;

constexpr TypeCodeChar kBug = 0xF188;

class ImagesOrnafont : public ::testing::Test {
protected:
    // The helper asserts that the font loads; a fatal failure raised during SetUp makes gtest skip
    // the test body.
    void SetUp() override { tests::PreparerPolicesEtOrnafont(); }
};

// QImage equality needs the same format on both sides, so images pass through here before being
// compared.
QImage Pixels(const TVXPngImage& AImage) {
    return AImage.Image().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(ImagesOrnafont, RienPourUnDescripteurVide) {
    EXPECT_EQ(ImageInfoChar({32, 32}, TypeInfoChar::Empty(), true, clRed), nullptr);
    EXPECT_EQ(ImageInfoChar({32, 32}, TypeInfoChar::CreateBaseString(u"", clRed, efsNormal), false,
                            clRed),
              nullptr);
    EXPECT_EQ(BaliseImageInfoChar(32, TypeInfoChar::Empty(), clRed), u"");
}

TEST_F(ImagesOrnafont, LeGlypheAjusteALaTaille) {
    // clNone leaves the colour open, so the clRed given to ImageInfoChar is the one drawn.
    const TypeInfoChar bug = TypeInfoChar::CreateBasic(kBug, clNone, efsNormal, rNormal);
    const auto transparente = ImageInfoChar({32, 32}, bug, true, clRed);
    ASSERT_NE(transparente, nullptr);
    EXPECT_TRUE(transparente->FNomRessource.empty());
    // As high as asked, at most as wide, the glyph in the colour given.
    EXPECT_LE(std::abs(transparente->Height() - 32), 1);
    EXPECT_LE(transparente->Width(), 32);
    // The lower bound catches a glyph left small instead of being scaled to the 32 pixels.
    EXPECT_GT(transparente->Width(), 20);
    const QImage pixels = Pixels(*transparente);
    EXPECT_GT(EncreDe(pixels, clRed, 10).Nombre, 80);
    EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0) << "transparent around the glyph";
    // EncreDe compares red, green and blue but not alpha, so this also shows that no transparent
    // pixel carries white in its colour channels.
    EXPECT_EQ(EncreDe(pixels, clWhite).Nombre, 0);

    const auto opaque = ImageInfoChar({32, 32}, bug, false, clRed);
    const QImage fond = Pixels(*opaque);
    EXPECT_EQ(fond.pixel(0, 0), qRgb(255, 255, 255));
    // The background must change only what surrounds the glyph, hence the same count of red pixels
    // in both images.
    EXPECT_EQ(EncreDe(fond, clRed, 10).Nombre, EncreDe(pixels, clRed, 10).Nombre);

    // The descriptor's own colour goes first.
    TypeInfoChar bleu = bug;
    bleu.FontColor = clBlue;
    EXPECT_GT(EncreDe(Pixels(*ImageInfoChar({32, 32}, bleu, true, clRed)), clBlue, 10).Nombre, 80);
}

// Characters too wide for the size are made lower to fit its width; when
// they cannot fit even then, the image keeps the width asked.
TEST_F(ImagesOrnafont, TropLargePourLaTaille) {
    const auto trois =
        ImageInfoChar({20, 32}, TypeInfoChar::CreateBaseString(String(3, kBug), clBlack, efsNormal),
                      true, clBlack);
    ASSERT_NE(trois, nullptr);
    EXPECT_LE(trois->Width(), 20);
    EXPECT_GT(trois->Width(), 12);
    EXPECT_LT(trois->Height(), 16);

    // Ten characters in 5 pixels leave half a pixel each, the case where shrinking the height is
    // not enough.
    const auto dix =
        ImageInfoChar({5, 32}, TypeInfoChar::CreateBaseString(String(10, kBug), clBlack, efsNormal),
                      true, clBlack);
    ASSERT_NE(dix, nullptr);
    EXPECT_EQ(dix->Width(), 5);
    EXPECT_LT(dix->Height(), 8);
    EXPECT_GT(dix->Height(), 0);
}

TEST_F(ImagesOrnafont, BaliseImageEnLigne) {
    const TypeInfoChar info = TypeInfoChar::CreateFull(kBug, fsCheckAll, vaTop, fcNone, efsNormal);
    const String balise = BaliseImageInfoChar(24, info, clNavy);
    const StringView debut = u"<img  src=\"data:image/png;base64,", fin = u"\"/>";
    // Both ends are asserted first because the substr below subtracts their lengths from the size
    // of the tag.
    ASSERT_TRUE(balise.starts_with(debut)) << Utf16VersUtf8(balise.substr(0, 40));
    ASSERT_TRUE(balise.ends_with(fin));
    // The bytes are the PNG of the transparent image.
    const Octets octets = Base64Lignes::Decoder(
        StringView(balise).substr(debut.size(), balise.size() - debut.size() - fin.size()));
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray(reinterpret_cast<const char*>(octets.data()),
                                              static_cast<qsizetype>(octets.size())),
                                   "PNG"));
    const auto attendue = ImageInfoChar({24, 24}, info, true, clNavy);
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), Pixels(*attendue));
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
}

}  // namespace
}  // namespace vx
