#pragma once
// Helpers of the glyph drawing tests: the icon font and the stand-in faces
// registered, a white bitmap to draw on, and where the ink of a colour lies.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>

#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"

namespace vx::tests {

inline void PreparerPolicesEtOrnafont() {
    PreparerPolices();
    ASSERT_TRUE(ChargerPoliceOrnafont());
}

inline std::unique_ptr<TBitmap> BitmapBlanc(int ALargeur, int AHauteur) {
    auto bitmap = std::make_unique<TBitmap>(ALargeur, AHauteur);
    bitmap->Canvas().Brush.Color = clWhite;
    bitmap->Canvas().Brush.Style = bsSolid;
    bitmap->Canvas().FillRect({0, 0, ALargeur, AHauteur});
    return bitmap;
}

inline bool Proche(QRgb APixel, TColor ACouleur, int AEcart) {
    const TColor c = ColorToRGB(ACouleur);
    return std::abs(qRed(APixel) - GetRValue(c)) <= AEcart &&
           std::abs(qGreen(APixel) - GetGValue(c)) <= AEcart &&
           std::abs(qBlue(APixel) - GetBValue(c)) <= AEcart;
}

// The smallest rectangle (right and bottom exclusive) holding every pixel
// the test accepts, with their number; empty when there is none.
struct TypeEncre {
    TRect Boite;
    int Nombre = 0;
};

inline TypeEncre EncreOu(const QImage& AImage, const std::function<bool(QRgb)>& ATest) {
    TypeEncre e;
    e.Boite = {AImage.width(), AImage.height(), 0, 0};
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (ATest(AImage.pixel(x, y))) {
                ++e.Nombre;
                e.Boite.Left = std::min(e.Boite.Left, x);
                e.Boite.Top = std::min(e.Boite.Top, y);
                e.Boite.Right = std::max(e.Boite.Right, x + 1);
                e.Boite.Bottom = std::max(e.Boite.Bottom, y + 1);
            }
    if (e.Nombre == 0) e.Boite = {};
    return e;
}

// Pixels clearly darker than the white background.
inline TypeEncre EncreSombre(const QImage& AImage) {
    return EncreOu(AImage, [](QRgb p) { return qGray(p) < 160; });
}

inline TypeEncre EncreDe(const QImage& AImage, TColor ACouleur, int AEcart = 0) {
    return EncreOu(AImage, [&](QRgb p) { return Proche(p, ACouleur, AEcart); });
}

}  // namespace vx::tests
