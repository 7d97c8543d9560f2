#pragma once
// TPngImage: a PNG image as the system uses it: its header's colour type
// (0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGB with alpha), read from
// the IHDR chunk, and its alpha row by row. The pixels are held as 32-bit
// ARGB whatever the file's own format; the colour type says what the file
// held (and becomes 6 once CreateAlpha has given the image an alpha).

#include <QImage>
#include <cstdint>
#include <span>

#include "ui/window/Graphic.h"

namespace vx {

inline constexpr std::uint8_t COLOR_GRAYSCALE = 0, COLOR_RGB = 2, COLOR_PALETTE = 3,
                              COLOR_GRAYSCALEALPHA = 4, COLOR_RGBALPHA = 6;

struct TEnTetePng {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t BitDepth = 0;
    std::uint8_t ColorType = COLOR_RGB;
};

// One row's alpha bytes (0 transparent, 255 opaque), read and written in
// place.
class TLigneAlpha {
public:
    explicit TLigneAlpha(std::uint8_t* ALigne) : FLigne(ALigne) {}
    std::uint8_t& operator[](int X) { return FLigne[4 * X + 3]; }
    explicit operator bool() const { return FLigne != nullptr; }

private:
    std::uint8_t* FLigne;
};

class TPngImage : public TGraphic {
public:
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    const TEnTetePng& Header() const { return FEnTete; }

    // The header of PNG bytes; False when they do not start as a PNG file.
    static bool LireEnTete(std::span<const Octet> AOctets, TEnTetePng& AEnTete);

    // Gives an image without alpha an opaque alpha channel (colour type 6).
    void CreateAlpha();
    // The row's alpha; false (null) when the image has no alpha channel.
    TLigneAlpha AlphaScanline(int Y);

    const QImage& Image() const { return FImage; }

    void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const override;
    // Raises EInvalidGraphic when the bytes are not a PNG image within the
    // decoder's cap.
    void LoadFromStream(TStream& AFlux) override;
    void LoadFromBytes(std::span<const Octet> AOctets);
    // A program resource of type RCDATA (EResNotFound when absent).
    void LoadFromResourceName(StringView ANom);
    void SaveToStream(TStream& AFlux) const override;

private:
    QImage FImage;
    TEnTetePng FEnTete;
};

}  // namespace vx
