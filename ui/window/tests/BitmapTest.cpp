/*
 * Exercises bitmaps and image lists through what callers can observe: raw row bytes, canvas
 * pixels, the QImage behind the bitmap, and the exceptions raised by decoding. Most tests write
 * pixels by one route, a ScanLine pointer or the canvas, and read them back by another, so both
 * must stay views of the same pixels. Transparency is judged by drawing onto a white background
 * and seeing which pixels stay white. Decoding tests encode a small image in memory, or supply
 * bytes directly, then load it or expect EInvalidGraphic.
 */
#include <gtest/gtest.h>

#include "foundation/streams/BytesStream.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"
#include "ui/window/Bitmap.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/ListeImages.h"
#include "ui/window/tests/OctetsImage.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// Sizes are clamped rather than refused: a width of 70000 becomes 65535, and a negative width
// leaves an empty bitmap instead of raising.
TEST(Bitmap, LesCotesSontPlafonnes) {
    TBitmap b(70000, 10);
    EXPECT_EQ(b.Width(), 65535);
    EXPECT_EQ(b.Height(), 10);
    b.SetSize(-5, 3);
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, LignesDOctetsBgrEtBgra) {
    TBitmap b32(2, 1, pf32bit);
    std::uint8_t* ligne = b32.ScanLine(0);
    ASSERT_NE(ligne, nullptr);
    // Bytes run blue, green, red, alpha, so {0, 0, 255, 255} is opaque red and {255, 0, 0, 128} is
    // blue at alpha 128.
    const std::uint8_t pixels[] = {0, 0, 255, 255, 255, 0, 0, 128};  // red, blue half-transparent
    std::copy(std::begin(pixels), std::end(pixels), ligne);
    EXPECT_EQ(b32.Canvas().Pixel(0, 0), clRed);
    // The canvas reports the colour without its alpha; the 128 is visible only through the QImage.
    EXPECT_EQ(b32.Canvas().Pixel(1, 0), clBlue);
    EXPECT_EQ(qAlpha(b32.Image().pixel(1, 0)), 128);

    TBitmap b24(3, 2, pf24bit);
    b24.Canvas().Brush.Color = RGB(10, 20, 30);
    b24.Canvas().FillRect({0, 0, 3, 2});
    const std::uint8_t* l24 = b24.ScanLine(1);
    // At three bytes a pixel, the third pixel starts at byte 6. RGB(10, 20, 30) is therefore
    // stored as 30, 20, 10.
    EXPECT_EQ((std::vector<int>{l24[0], l24[1], l24[2], l24[6], l24[7], l24[8]}),
              (std::vector<int>{30, 20, 10, 30, 20, 10}));
    // A height of 2 makes row 1 the last; a row past the end gives null, not an exception.
    EXPECT_EQ(b24.ScanLine(2), nullptr);
    // The canvas takes up again after the rows were written.
    b24.ScanLine(0)[0] = 255;
    // Byte 0 is the blue of the first pixel, so only the last component moves, from 30 to 255.
    EXPECT_EQ(b24.Canvas().Pixel(0, 0), RGB(10, 20, 255));
}

TEST(Bitmap, PremultiplieGardeLesPixelsOpaques) {
    TBitmap b(2, 1, pf32bit);
    const std::uint8_t pixels[] = {30,  20, 10, 255,
                                   255, 0,  0,  128};  // opaque, blue half-transparent
    std::copy(std::begin(pixels), std::end(pixels), b.ScanLine(0));
    b.SetPremultiplie(true);
    EXPECT_TRUE(b.Premultiplie());
    EXPECT_EQ(b.Image().format(), QImage::Format_ARGB32_Premultiplied);
    // The row is asked for again after the switch, since a pointer taken before a format
    // conversion may no longer address the image's pixels.
    const std::uint8_t* ligne = b.ScanLine(0);
    // The opaque pixel keeps its bytes; the translucent one is scaled.
    EXPECT_EQ((std::vector<int>{ligne[0], ligne[1], ligne[2], ligne[3]}),
              (std::vector<int>{30, 20, 10, 255}));
    // Blue becomes 255 × 128 / 255 = 128, while the alpha byte stays 128.
    EXPECT_EQ((std::vector<int>{ligne[4], ligne[7]}), (std::vector<int>{128, 128}));
    EXPECT_EQ(b.Canvas().Pixel(0, 0), RGB(10, 20, 30));
    // Reading through the canvas undoes the scaling: 128 × 255 / 128 = 255, full blue again.
    EXPECT_EQ(b.Canvas().Pixel(1, 0), clBlue);
    // A new size and an assigned image stay premultiplied.
    b.SetSize(4, 4);
    EXPECT_EQ(b.Image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), RGB(10, 20, 30));
    // The assigned image is never filled, so only its format can be compared.
    b.Assign(QImage(3, 3, QImage::Format_RGB32));
    EXPECT_EQ(b.Image().format(), QImage::Format_ARGB32_Premultiplied);
    b.SetPremultiplie(false);
    EXPECT_EQ(b.Image().format(), QImage::Format_ARGB32);
}

TEST(Bitmap, RedimensionnerGardeLeContenu) {
    TBitmap b(4, 4);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().FillRect({0, 0, 4, 4});
    b.SetSize(6, 3);
    // Going from 4 × 4 to 6 × 3 keeps the overlap, columns 0 to 3 of rows 0 to 2. Column 5 is new
    // and comes out black with alpha 0.
    EXPECT_EQ(b.Canvas().Pixel(3, 2), clRed);
    EXPECT_EQ(b.Canvas().Pixel(5, 2), clBlack);
    EXPECT_EQ(qAlpha(b.Image().pixel(5, 2)), 0);
    b.SetPixelFormat(pf24bit);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);
    // Scaling by two puts the red columns 0 to 3 at 0 to 7, so pixel (1, 1) is far from the
    // blended edge and must be exactly red. The 24-bit format has to survive the scaling.
    RedimensionnerLisse(b, 12, 6);
    EXPECT_EQ(b.Width(), 12);
    EXPECT_EQ(b.Height(), 6);
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
}

TEST(Bitmap, CouleurCleEtMasque) {
    tests::PreparerPolices();
    TBitmap motif(4, 4, pf24bit);
    motif.Canvas().Brush.Color = clFuchsia;
    motif.Canvas().FillRect({0, 0, 4, 4});
    motif.Canvas().SetPixel(1, 1, clBlack);
    motif.Transparent = true;
    // The key colour is the bottom-left pixel's until one is set.
    EXPECT_EQ(motif.TransparentColor(), clFuchsia);
    TBitmap fond;
    tests::PreparerBlanc(fond, 10, 10);
    fond.Canvas().Draw(2, 2, motif);
    // Drawn at (2, 2), the motif's corner lands here and is skipped as key colour; its black pixel
    // (1, 1) lands at (3, 3).
    EXPECT_EQ(fond.Canvas().Pixel(2, 2), clWhite);
    EXPECT_EQ(fond.Canvas().Pixel(3, 3), clBlack);
    const QImage masque = motif.Masque();
    // In the mask, index 1 marks a pixel of the key colour and index 0 one that is drawn.
    EXPECT_EQ(masque.pixelIndex(0, 0), 1);
    EXPECT_EQ(masque.pixelIndex(1, 1), 0);
    // Without transparency the key colour is drawn.
    motif.Transparent = false;
    fond.Canvas().Draw(2, 2, motif);
    EXPECT_EQ(fond.Canvas().Pixel(2, 2), clFuchsia);
}

TEST(Bitmap, AlphaDessineSeulementQuandIlEstDefini) {
    TBitmap motif(1, 1, pf32bit);
    std::uint8_t* p = motif.ScanLine(0);
    p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 0;  // red, alpha 0
    TBitmap fond;
    tests::PreparerBlanc(fond, 2, 2);
    // Until an alpha format is set, the alpha byte is ignored, so a pixel with alpha 0 still
    // paints solid red.
    fond.Canvas().Draw(0, 0, motif);
    EXPECT_EQ(fond.Canvas().Pixel(0, 0), clRed);
    motif.SetAlphaFormat(afDefined);
    fond.Canvas().Draw(1, 1, motif);
    // With afDefined the same pixel is fully transparent and the white below remains.
    EXPECT_EQ(fond.Canvas().Pixel(1, 1), clWhite);
}

TEST(Bitmap, ImagesLuesDesOctets) {
    QImage source(5, 3, QImage::Format_RGB32);
    source.fill(qRgb(0, 128, 255));
    // Qt writes no GIF: that one is read from bytes written here.
    for (const char* format : {"PNG", "BMP", "TIFF", "JPEG"}) {
        SCOPED_TRACE(format);
        TBitmap b;
        TBytesStream flux(tests::EncoderImage(source, format));
        // No format name is passed along, so the decoder has to recognise each format from the
        // bytes alone.
        b.LoadFromStream(flux);
        EXPECT_EQ(b.Width(), 5);
        EXPECT_EQ(b.Height(), 3);
        // The tolerance of 8 is there for JPEG, which is lossy.
        EXPECT_TRUE(tests::CouleurProche(b.Canvas().Pixel(2, 1), RGB(0, 128, 255), 8));
    }
}

TEST(Bitmap, ImageGif) {
    // One red pixel: a two-colour palette and one LZW block.
    const Octets gif = tests::Hexa(
        "47494638396101000100800000FF000000000021F90400000000002C00000000010001000002024401003B");
    TBitmap b;
    TBytesStream flux(gif);
    b.LoadFromStream(flux);
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);
}

TEST(Bitmap, OctetsIllisiblesOuImageTropGrande) {
    TBitmap b(2, 2);
    const Octets bruit = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    tests::AttendreErreur<EInvalidGraphic>(
        [&] {
            TBytesStream flux(bruit);
            b.LoadFromStream(flux);
        },
        u"Les données ne sont pas une image lisible.");
    // Empty input takes the same error as noise.
    tests::AttendreErreur<EInvalidGraphic>([&] { DecoderImage({}); },
                                           u"Les données ne sont pas une image lisible.");
    // Refused from the header, before decoding.
    const Octets grande = tests::EncoderImage(QImage(300, 200, QImage::Format_RGB32), "PNG");
    // 300 × 200 is 60000 pixels, over this limit of 50000. The limit outlives the call, so it must
    // be put back before the next decoding.
    DefinirPixelsMaxImage(50'000);
    tests::AttendreErreur<EInvalidGraphic>(
        [&] { DecoderImage(grande); },
        u"L'image de 300 × 200 pixels dépasse la taille admise (50000 pixels).");
    // Zero means the default limit, not "no pixels": the image refused just above now decodes.
    DefinirPixelsMaxImage(0);
    EXPECT_EQ(PixelsMaxImage(), kPixelsMaxImageDefaut);
    EXPECT_EQ(DecoderImage(grande).width(), 300);
    // A PNG header that claims 100000 × 100000 pixels.
    Octets menteur = tests::EncoderImage(QImage(1, 1, QImage::Format_RGB32), "PNG");
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, high byte first:
    // 0x000186A0 = 65536 + 34304 + 160 = 100000.
    menteur[16] = 0, menteur[17] = 1, menteur[18] = 0x86, menteur[19] = 0xA0;
    menteur[20] = 0, menteur[21] = 1, menteur[22] = 0x86, menteur[23] = 0xA0;
    EXPECT_THROW(DecoderImage(menteur), EInvalidGraphic);
    // The bitmap is left as it was.
    EXPECT_EQ(b.Width(), 2);
}

TEST(ListeImages, BandesMasquesEtDessin) {
    TBitmap bande(48, 16, pf24bit);
    bande.Canvas().Brush.Color = clFuchsia;
    bande.Canvas().FillRect({0, 0, 48, 16});
    bande.Canvas().Brush.Color = clGreen;
    bande.Canvas().FillRect({16, 0, 32, 16});
    TImageList liste(16, 16);
    // The strip is cut into cells of the list's width, 48 / 16 = 3 images, and the index returned
    // is that of the first one added.
    EXPECT_EQ(liste.AddMasked(bande, clFuchsia), 0);
    EXPECT_EQ(liste.Count(), 3);
    // The first cell is entirely fuchsia, the mask colour, so it ends up fully transparent; the
    // green middle cell stays opaque.
    EXPECT_EQ(qAlpha(liste.Image(0).pixel(3, 3)), 0);
    EXPECT_EQ(liste.Image(1).pixel(3, 3), qRgb(0, 128, 0));
    TBitmap fond;
    tests::PreparerBlanc(fond, 40, 20);
    liste.Draw(fond.Canvas(), 0, 0, 0);
    liste.Draw(fond.Canvas(), 20, 0, 1);
    liste.Draw(fond.Canvas(), 20, 0, 7);  // out of range: nothing
    EXPECT_EQ(fond.Canvas().Pixel(5, 5), clWhite);
    // Image 1 was drawn at x = 20, so this is its own pixel (5, 5).
    EXPECT_EQ(fond.Canvas().Pixel(25, 5), clGreen);
    // A mask: white is not drawn.
    TBitmap masque(16, 16, pf24bit);
    masque.Canvas().Brush.Color = clBlack;
    masque.Canvas().FillRect({0, 0, 16, 16});
    masque.Canvas().Brush.Color = clWhite;
    masque.Canvas().FillRect({0, 0, 8, 16});
    TBitmap vert(16, 16, pf24bit);
    vert.Canvas().Brush.Color = clGreen;
    vert.Canvas().FillRect({0, 0, 16, 16});
    // Three images are already in the list, so the new one gets index 3. The mask is white on the
    // left half only: x = 2 turns transparent, x = 12 stays opaque.
    EXPECT_EQ(liste.Add(vert, &masque), 3);
    EXPECT_EQ(qAlpha(liste.Image(3).pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(liste.Image(3).pixel(12, 2)), 255);
}

}  // namespace
}  // namespace vx
