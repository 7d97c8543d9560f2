/*
 * Pairs a decoded image with the header fields read straight from the PNG bytes. The stream and
 * resource loaders both end in LoadFromBytes, which sets the two together. From then on the
 * header's colour type, not the pixel format of FImage, decides whether alpha rows are handed out.
 */
#include "ui/window/ImagePng.h"

#include <array>

#include "foundation/streams/ResourceStream.h"
#include "platform/octets/GrandBoutiste.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

namespace {

// The signature, then the IHDR chunk: length 13, "IHDR", width, height,
// bit depth, colour type (big-endian integers).
constexpr std::array<Octet, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<Octet, 4> kIhdr = {'I', 'H', 'D', 'R'};
// End of the colour type byte: 8 signature, 4 length, 4 chunk name, 4 width, 4 height, 1 depth and
// 1 colour type make 26. LireEnTete's fixed offsets stay in range because it checks this size
// first.
constexpr std::size_t kFinEnTete = 26;

}  // namespace

bool TPngImage::LireEnTete(std::span<const Octet> AOctets, TEnTetePng& AEnTete) {
    if (AOctets.size() < kFinEnTete) return false;
    if (!std::equal(kSignature.begin(), kSignature.end(), AOctets.begin())) return false;
    if (!std::equal(kIhdr.begin(), kIhdr.end(), AOctets.begin() + 12)) return false;
    AEnTete.Width = GrandBoutiste::Lire32(AOctets.data() + 16);
    AEnTete.Height = GrandBoutiste::Lire32(AOctets.data() + 20);
    AEnTete.BitDepth = AOctets[24];
    AEnTete.ColorType = AOctets[25];
    return true;
}

void TPngImage::CreateAlpha() {
    if (FEnTete.ColorType == COLOR_RGBALPHA || FEnTete.ColorType == COLOR_GRAYSCALEALPHA) return;
    // Types 4 and 6 have already returned, so their alpha is kept. The new colour type is what
    // lets AlphaScanline answer for this image.
    FImage = FImage.convertToFormat(QImage::Format_ARGB32);
    FEnTete.ColorType = COLOR_RGBALPHA;
}

TLigneAlpha TPngImage::AlphaScanline(int Y) {
    const bool alpha =
        FEnTete.ColorType == COLOR_RGBALPHA || FEnTete.ColorType == COLOR_GRAYSCALEALPHA;
    // Callers must test the result before indexing it, since TLigneAlpha does not check for null.
    if (!alpha || Y < 0 || Y >= Height()) return TLigneAlpha(nullptr);
    // The non-const scanLine detaches FImage from any copy sharing its pixels, so writes stay in
    // this image. The row pointer is valid only while FImage keeps that buffer.
    return TLigneAlpha(FImage.scanLine(Y));
}

void TPngImage::Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const {
    if (Empty()) return;
    ACanvas.DessinerImage(ADest, FImage, {0, 0, Width(), Height()}, AAlpha);
}

void TPngImage::LoadFromBytes(std::span<const Octet> AOctets) {
    TEnTetePng enTete;
    if (!LireEnTete(AOctets, enTete)) throw EInvalidGraphic(Graphiques_RS_PngInvalide);
    QImage image = DecoderImage(AOctets, "png");
    // Assigned only once decoding has succeeded, so a throw leaves the former image and header in
    // place.
    FImage = std::move(image);
    FEnTete = enTete;
}

void TPngImage::LoadFromStream(TStream& AFlux) {
    LoadFromBytes(LireFlux(AFlux));
}

void TPngImage::LoadFromResourceName(StringView ANom) {
    TResourceStream flux(ANom, RT_RCDATA);
    LoadFromStream(flux);
}

void TPngImage::SaveToStream(TStream& AFlux) const {
    EcrireImage(FImage, "PNG", AFlux);
}

}  // namespace vx
