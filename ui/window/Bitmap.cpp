/*
 * Holds a bitmap's pixels in FImage and lends them to a canvas that paints straight into them.
 * FImage is swapped for another image only in Remplacer, which ends the canvas's painting first
 * and takes it up again on the new pixels; resizing, format changes and loading all pass through
 * it. Code that touches rows by hand must detach the canvas beforehand. FLargeur and FHauteur are
 * in the canvas's pixels while FImage is in device pixels, with FRatio linking the two. To draw
 * the bitmap, Dessiner passes the result of ImageDessinee to the target canvas.
 */
#include "ui/window/Bitmap.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/NombreObjets.h"

namespace vx {

namespace {
// Bitmaps are also drawn on worker threads (printing, previews).
std::atomic<int> GNombreBitmaps{0};
}  // namespace

int NombreBitmaps() {
    return GNombreBitmaps;
}

TBitmap::TBitmap() {
    ++GNombreBitmaps;
}

TBitmap::TBitmap(int ALargeur, int AHauteur, TPixelFormat AFormat) : FFormat(AFormat) {
    ++GNombreBitmaps;
    SetSize(ALargeur, AHauteur);
}

TBitmap::~TBitmap() {
    --GNombreBitmaps;
}

// FPremultiplie matters only for pf32bit: pf24bit has no alpha to scale by, so the flag waits
// until a later SetPixelFormat(pf32bit) reads it.
QImage::Format TBitmap::FormatQt(TPixelFormat AFormat) const {
    if (AFormat == pf24bit) return QImage::Format_BGR888;
    return FPremultiplie ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
}

void TBitmap::SetPremultiplie(bool AValue) {
    if (AValue == FPremultiplie) return;
    // Set before the conversion, because FormatQt reads it to choose the target format.
    FPremultiplie = AValue;
    if (!FImage.isNull() && FFormat == pf32bit)
        Remplacer(FImage.convertToFormat(FormatQt(FFormat)));
}

// The canvas lets go before the old image does, since a painter must not outlive its device. At a
// ratio other than 1 the image's sides are device pixels, so FLargeur and FHauteur stay as SetSize
// put them; a null image zeroes both at any ratio.
void TBitmap::Remplacer(QImage AImage) {
    if (FCanvas) FCanvas->Detacher();
    FImage = std::move(AImage);
    if (FImage.isNull()) {
        FLargeur = FHauteur = 0;
    } else if (FRatio == 1) {
        FLargeur = FImage.width();
        FHauteur = FImage.height();
    }
    if (FCanvas && !FImage.isNull()) FCanvas->Attacher(&FImage);
}

// Rounds up so that the last partial pixel is covered: a side of 101 at ratio 1.5 gives 151.5, so
// 152.
int TBitmap::CoteAppareil(int ACote) const {
    return static_cast<int>(std::ceil(ACote * FRatio));
}

void TBitmap::SetSize(int ALargeur, int AHauteur) {
    const int largeur = std::clamp(ALargeur, 0, kCoteMaxBitmap);
    const int hauteur = std::clamp(AHauteur, 0, kCoteMaxBitmap);
    if (largeur == Width() && hauteur == Height() && !FImage.isNull()) return;
    // One zero side empties the bitmap: SetSize(50, 0) leaves Width and Height both 0, and the 50
    // is not remembered.
    if (largeur == 0 || hauteur == 0) {
        Remplacer(QImage());
        return;
    }
    const int largeurImage = CoteAppareil(largeur), hauteurImage = CoteAppareil(hauteur);
    QImage nouvelle(largeurImage, hauteurImage, FormatQt(FFormat));
    // No member has changed yet, so raising here keeps the old pixels and sides.
    if (nouvelle.isNull())
        throw EOutOfResources(Graphiques_RS_BitmapImpossible_DD, {largeur, hauteur});
    nouvelle.fill(0);
    nouvelle.setDevicePixelRatio(FRatio);
    if (!FImage.isNull()) {
        // The content stays in the top-left corner, byte for byte.
        if (FCanvas) FCanvas->Detacher();
        const int lignes = std::min(hauteurImage, FImage.height());
        const qsizetype octets = std::min(nouvelle.bytesPerLine(), FImage.bytesPerLine());
        // Counts pixel bytes without the padding that aligns rows to four bytes: 5 pixels in
        // pf24bit are 15 bytes of a 16-byte row.
        const qsizetype utiles = static_cast<qsizetype>(std::min(largeurImage, FImage.width())) *
                                 (FFormat == pf24bit ? 3 : 4);
        for (int y = 0; y < lignes; ++y)
            std::copy_n(FImage.constScanLine(y), std::min(octets, utiles), nouvelle.scanLine(y));
    }
    // Must come before Remplacer, which sets the sides itself only at ratio 1.
    FLargeur = largeur;
    FHauteur = hauteur;
    Remplacer(std::move(nouvelle));
}

void TBitmap::SetDevicePixelRatio(qreal ARatio) {
    if (ARatio <= 0) ARatio = 1;
    if (ARatio == FRatio) return;
    // Kept aside because emptying the bitmap zeroes both sides. Emptying it also stops SetSize
    // from returning early or copying pixels of the old resolution.
    const int largeur = FLargeur, hauteur = FHauteur;
    FRatio = ARatio;
    Remplacer(QImage());
    SetSize(largeur, hauteur);
}

void TBitmap::SetPixelFormat(TPixelFormat AFormat) {
    if (AFormat == FFormat) return;
    FFormat = AFormat;
    if (!FImage.isNull()) Remplacer(FImage.convertToFormat(FormatQt(AFormat)));
}

// Y counts device rows: at ratio 2, a Height of 10 gives rows 0 to 19. The pointer is good only
// until the image is next replaced, by a resize or a format change for instance.
std::uint8_t* TBitmap::ScanLine(int Y) {
    if (FImage.isNull() || Y < 0 || Y >= FImage.height()) return nullptr;
    if (FCanvas) FCanvas->Detacher();
    return FImage.scanLine(Y);
}

void TBitmap::DeplacerPixels(const TRect& AZone, int ADx, int ADy) {
    if (FImage.isNull() || (ADx == 0 && ADy == 0)) return;
    auto appareil = [this](int V) { return static_cast<int>(std::lround(V * FRatio)); };
    const int dx = appareil(ADx), dy = appareil(ADy);
    const QRect zone = QRect(appareil(AZone.Left), appareil(AZone.Top), appareil(AZone.Largeur()),
                             appareil(AZone.Hauteur())) &
                       FImage.rect();
    // The part of the moved zone still inside the zone. With rows 0 to 99 and dy = 10 it is rows
    // 10 to 99, row y being read from y - 10. Going down from the top, row 10 would be overwritten
    // before row 20 read it, hence the bottom-up loop.
    const QRect cible = zone.translated(dx, dy) & zone;
    if (cible.isEmpty()) return;
    if (FCanvas) FCanvas->Detacher();  // the rows are written by hand
    const int octetsParPixel = FImage.depth() / 8;
    const auto longueur = static_cast<std::size_t>(cible.width()) * octetsParPixel;
    auto copier = [&](int Y) {
        const uchar* source = FImage.constScanLine(Y - dy) +
                              static_cast<qsizetype>(cible.left() - dx) * octetsParPixel;
        uchar* destination =
            FImage.scanLine(Y) + static_cast<qsizetype>(cible.left()) * octetsParPixel;
        // With dy at 0 the source and destination overlap within one row, which memcpy does not
        // allow.
        std::memmove(destination, source, longueur);
    };
    // In the order that never reads a row already written.
    if (dy > 0)
        for (int y = cible.bottom(); y >= cible.top(); --y) copier(y);
    else
        for (int y = cible.top(); y <= cible.bottom(); ++y) copier(y);
    if (FCanvas) FCanvas->Attacher(&FImage);
}

// Created on first use, and attached again here after ScanLine detached it. On an empty bitmap it
// comes back unattached; Remplacer attaches it once there are pixels.
TCanvas& TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TCanvasQt>();
    if (!FCanvas->EstAttache() && !FImage.isNull()) FCanvas->Attacher(&FImage);
    return *FCanvas;
}

TColor TBitmap::TransparentColor() const {
    if (FCouleurTransparente != clDefault || FImage.isNull()) return FCouleurTransparente;
    // QImage::pixel returns a premultiplied pixel as stored, so its colour is scaled back before
    // it serves as the key.
    const QRgb p = FImage.pixel(0, FImage.height() - 1);
    return CouleurDepuisQRgb(FPremultiplie && FFormat == pf32bit ? qUnpremultiply(p) : p);
}

QImage TBitmap::Masque() const {
    if (FImage.isNull()) return {};
    const QRgb cle = CouleurVersQRgb(TransparentColor());
    return FImage.convertToFormat(QImage::Format_RGB32).createMaskFromColor(cle, Qt::MaskInColor);
}

// FRatio must be 1 before Remplacer runs, so that the sides are taken from the image.
// FPremultiplie is kept and the pixels are converted to match; a null image empties the bitmap.
void TBitmap::Assign(const QImage& AImage) {
    FFormat = pf32bit;
    FRatio = 1;
    FAlphaFormat = AImage.hasAlphaChannel() ? afDefined : afIgnored;
    QImage image = AImage.convertToFormat(FormatQt(pf32bit));
    image.setDevicePixelRatio(1);
    Remplacer(std::move(image));
}

QImage TBitmap::ImageDessinee() const {
    if (FImage.isNull()) return {};
    if (Transparent) {
        // A copy with alpha, since key pixels disappear by becoming fully transparent. Under
        // afIgnored the others are forced opaque: their alpha byte may hold anything, such as the
        // zero that a resize leaves.
        QImage image = FImage.convertToFormat(QImage::Format_ARGB32);
        const QRgb cle = CouleurVersQRgb(TransparentColor()) & 0x00FFFFFF;
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((ligne[x] & 0x00FFFFFF) == cle)
                    ligne[x] = 0;
                else if (FFormat == pf32bit && FAlphaFormat == afIgnored)
                    ligne[x] |= 0xFF000000;
            }
        }
        return image;
    }
    if (FFormat == pf32bit && FAlphaFormat == afIgnored)
        return FImage.convertToFormat(QImage::Format_RGB32);
    return FImage;
}

void TBitmap::Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const {
    if (Empty()) return;
    ACanvas.DessinerImage(ADest, ImageDessinee(), {0, 0, Width(), Height()}, AAlpha);
}

Octets LireFlux(TStream& AFlux) {
    // A position past the end gives a negative count, taken as nothing to read.
    const std::int64_t reste = AFlux.GetSize() - AFlux.GetPosition();
    Octets octets(static_cast<std::size_t>(std::max<std::int64_t>(reste, 0)));
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

void EcrireImage(const QImage& AImage, const char* AFormat, TStream& AFlux) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, AFormat);
    ecrivain.write(AImage);
    const QByteArray& octets = tampon.data();
    if (!octets.isEmpty()) AFlux.WriteBuffer(octets.constData(), octets.size());
}

void TBitmap::LoadFromStream(TStream& AFlux) {
    // Reading and decoding finish before Assign, so an exception from either leaves the bitmap as
    // it was.
    const Octets octets = LireFlux(AFlux);
    Assign(DecoderImage(octets));
}

void TBitmap::SaveToStream(TStream& AFlux) const {
    EcrireImage(FImage, "BMP", AFlux);
}

void RedimensionnerLisse(TBitmap& ABitmap, int ALargeur, int AHauteur) {
    if (ALargeur <= 0 || AHauteur <= 0 || ABitmap.Empty()) return;
    if (ALargeur == ABitmap.Width() && AHauteur == ABitmap.Height()) return;
    // Assign sets pf32bit and derives the alpha format from the scaled image, so both are saved
    // here and put back afterwards.
    const TAlphaFormat alpha = ABitmap.AlphaFormat();
    const TPixelFormat format = ABitmap.PixelFormat();
    ABitmap.Assign(ABitmap.Image().scaled(std::min(ALargeur, kCoteMaxBitmap),
                                          std::min(AHauteur, kCoteMaxBitmap), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
    ABitmap.SetPixelFormat(format);
    ABitmap.SetAlphaFormat(alpha);
}

// Built at the first call and kept until the program ends. The canvas retains the Font its last
// user left, so set the font before measuring.
TCanvas& CanvasMesure() {
    static TBitmap mesure(1, 1);
    return mesure.Canvas();
}

}  // namespace vx
