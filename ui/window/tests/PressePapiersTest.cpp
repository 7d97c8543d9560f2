/*
 * Puts text and images on the clipboard and reads them back through the same Clipboard() object.
 * The clipboard holds one kind of content at a time here, and a refused read must leave the
 * caller's bitmap as it was.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "testing/ReglagesRestaures.h"
#include "ui/window/Bitmap.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

class PressePapiers : public ::testing::Test {
protected:
    // The clipboard outlives a test, so it is emptied before the next one starts.
    void TearDown() override { Clipboard().Clear(); }
};

TEST_F(PressePapiers, LeTexteRevientAvecSesFinsDeLigne) {
    for (const String& texte : {String(u"a\r\nb"), String(u"é\tü\n€ 😀"), String(u"x\r")}) {
        Clipboard().SetAsText(texte);
        EXPECT_EQ(Clipboard().AsText(), texte);
        EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
        EXPECT_FALSE(Clipboard().HasFormat(CF_BITMAP));
    }
    // An empty text empties the clipboard.
    Clipboard().SetAsText(u"");
    EXPECT_EQ(Clipboard().AsText(), u"");
    EXPECT_FALSE(Clipboard().HasFormat(CF_UNICODETEXT));
}

TEST_F(PressePapiers, UneImageRevientEtRemplaceLeTexte) {
    Clipboard().SetAsText(u"avant");
    TBitmap source(3, 2);
    QImage pixels(3, 2, QImage::Format_ARGB32);
    pixels.fill(QColor(10, 20, 30));
    // One corner differs from the fill, so a flipped or shifted image would fail the two pixel
    // checks.
    pixels.setPixelColor(2, 1, QColor(200, 100, 50));
    source.Assign(pixels);
    Clipboard().Assign(source);
    EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP));
    EXPECT_EQ(Clipboard().AsText(), u"");

    TBitmap lue;
    ASSERT_TRUE(Clipboard().LireImage(lue));
    ASSERT_EQ(lue.Width(), 3);
    ASSERT_EQ(lue.Height(), 2);
    EXPECT_EQ(lue.Image().pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(lue.Image().pixelColor(2, 1), QColor(200, 100, 50));
}

TEST_F(PressePapiers, UneImageAbsenteOuTropGrandeLaisseLeBitmapTelQuel) {
    TBitmap bitmap(4, 4);
    Clipboard().SetAsText(u"texte");
    // With text on the clipboard there is no image to read: the call returns false and the bitmap
    // stays 4 wide.
    EXPECT_FALSE(Clipboard().LireImage(bitmap));
    EXPECT_EQ(bitmap.Width(), 4);

    TBitmap grande(100, 100);
    Clipboard().Assign(grande);
    // The image has 100 * 100 = 10000 pixels, one more than the limit set here.
    tests::TReglageTemporaire<std::int64_t> borne(&DefinirPixelsMaxImage, PixelsMaxImage(), 9999);
    EXPECT_FALSE(Clipboard().LireImage(bitmap)) << "an image from outside is bounded";
    EXPECT_EQ(bitmap.Width(), 4);
}

}  // namespace
}  // namespace vx
