#pragma once
// TBitmap: an off-screen image in memory, over a QImage.
// - pf32bit rows hold B, G, R, A bytes per pixel; pf24bit rows B, G, R
//   (ScanLine gives a row's first byte). The alpha of a pf32bit bitmap is
//   drawn only when AlphaFormat is afDefined.
// - Sides are capped at 65535: a larger size asked for is cut to it.
//   Resizing keeps the content in the top-left corner; new pixels are zero
//   (black, and transparent in pf32bit). A size the memory cannot hold
//   raises EOutOfResources and leaves the bitmap as it was.
// - Transparent: pixels of the key colour are not drawn. The key colour is
//   TransparentColor once set, else the bottom-left pixel's.
// - The canvas draws straight into the image. ScanLine ends its painting
//   first (the rows are then the image's own); Canvas() takes it up again.
// - A device pixel ratio other than 1 (a window's image on a scaled screen)
//   keeps Width and Height in the canvas's pixels while the image holds
//   Width × ratio pixels per row: the canvas draws at the device's
//   resolution, and ScanLine, Pixel and Image are in device pixels.
// - Premultiplied (for opaque surfaces: a window's image, a back buffer):
//   the pf32bit pixels are held with their colour scaled by their alpha,
//   which Qt fills, writes text on and copies several times faster. An
//   opaque or fully transparent pixel has the same bytes either way, and
//   the canvas draws the same pixels; a translucent one reads back
//   premultiplied in ScanLine and Image.

#include <QImage>
#include <cstdint>
#include <memory>

#include "ui/window/CanvasQt.h"
#include "ui/window/Graphic.h"

namespace vx {

enum TPixelFormat : std::uint8_t { pf24bit, pf32bit };
enum TAlphaFormat : std::uint8_t { afIgnored, afDefined };

inline constexpr int kCoteMaxBitmap = 65535;

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int ALargeur, int AHauteur, TPixelFormat AFormat = pf32bit);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return FLargeur; }
    int Height() const override { return FHauteur; }
    void SetSize(int ALargeur, int AHauteur);
    qreal DevicePixelRatio() const { return FRatio; }
    // A ratio of 0 or less is 1. A new ratio clears the pixels (they are
    // drawn again at the new resolution).
    void SetDevicePixelRatio(qreal ARatio);
    void SetWidth(int ALargeur) { SetSize(ALargeur, Height()); }
    void SetHeight(int AHauteur) { SetSize(Width(), AHauteur); }

    TPixelFormat PixelFormat() const { return FFormat; }
    // Converts the pixels (pf32bit from pf24bit: opaque).
    void SetPixelFormat(TPixelFormat AFormat);
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    bool Premultiplie() const { return FPremultiplie; }
    // Converts the pixels.
    void SetPremultiplie(bool AValue);
    void SetAlphaFormat(TAlphaFormat AFormat) { FAlphaFormat = AFormat; }

    std::uint8_t* ScanLine(int Y);
    // Moves the pixels of AZone (the canvas's pixels) by (ADx, ADy): those
    // moved out of AZone are dropped, those it uncovers keep what they held.
    void DeplacerPixels(const TRect& AZone, int ADx, int ADy);

    TCanvas& Canvas();

    bool Transparent = false;
    TColor TransparentColor() const;
    void SetTransparentColor(TColor ACouleur) { FCouleurTransparente = ACouleur; }
    // A one-bit mask: 1 where the key colour is (what is not drawn).
    QImage Masque() const;

    // The pixels (the canvas's painting ended when asked for writing).
    const QImage& Image() const { return FImage; }
    // Takes an image's pixels (pf32bit, alpha defined when it has one).
    void Assign(const QImage& AImage);
    // The image as it is drawn: alpha, key colour and format applied.
    QImage ImageDessinee() const;

    void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const override;
    // Any image format the decoder reads (capped, see DecodageImage.h).
    void LoadFromStream(TStream& AFlux) override;
    // As a BMP file.
    void SaveToStream(TStream& AFlux) const override;

private:
    QImage::Format FormatQt(TPixelFormat AFormat) const;
    void Remplacer(QImage AImage);

    // The image's side in device pixels for a side in the canvas's.
    int CoteAppareil(int ACote) const;

    QImage FImage;
    int FLargeur = 0;
    int FHauteur = 0;
    qreal FRatio = 1;
    TPixelFormat FFormat = pf32bit;
    TAlphaFormat FAlphaFormat = afIgnored;
    bool FPremultiplie = false;
    TColor FCouleurTransparente = clDefault;
    std::unique_ptr<TCanvasQt> FCanvas;
};

// The image scaled to the size with smooth (filtered) resampling; an empty
// or unchanged size leaves it as it is.
void RedimensionnerLisse(TBitmap& ABitmap, int ALargeur, int AHauteur);

// Reads a stream from its position to its end.
Octets LireFlux(TStream& AFlux);
// Writes a Qt image into a stream in the format given ("PNG", "BMP").
void EcrireImage(const QImage& AImage, const char* AFormat, TStream& AFlux);

// A canvas to measure texts on outside painting: a one-pixel bitmap's,
// shared by every control (UI thread only).
TCanvas& CanvasMesure();

}  // namespace vx
