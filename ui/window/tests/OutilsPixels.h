#pragma once
// Helpers of the pixel tests: the stand-in fonts registered from their
// files (not fontconfig's choice), a white bitmap to draw on, and colour
// comparisons within a tolerance.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/window/Bitmap.h"
#include "ui/window/FacesPolice.h"

namespace vx::tests {

inline void PreparerPolices() {
    static const bool inscrites = InscrirePolicesSubstitution();
    ASSERT_TRUE(inscrites) << "fonts-liberation2 and fonts-dejavu-core must be installed";
}

// A white pf32bit bitmap, canvas ready.
inline void PreparerBlanc(TBitmap& ABitmap, int ALargeur, int AHauteur) {
    ABitmap.SetSize(ALargeur, AHauteur);
    ABitmap.Canvas().Brush.Color = clWhite;
    ABitmap.Canvas().Brush.Style = bsSolid;
    ABitmap.Canvas().FillRect({0, 0, ALargeur, AHauteur});
}

inline ::testing::AssertionResult CouleurProche(TColor AObtenue, TColor AAttendue, int AEcart) {
    const int dr = std::abs(GetRValue(AObtenue) - GetRValue(AAttendue));
    const int dg = std::abs(GetGValue(AObtenue) - GetGValue(AAttendue));
    const int db = std::abs(GetBValue(AObtenue) - GetBValue(AAttendue));
    if (dr <= AEcart && dg <= AEcart && db <= AEcart) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(GetRValue(AObtenue)) << "," << int(GetGValue(AObtenue)) << ","
           << int(GetBValue(AObtenue)) << ") instead of (" << int(GetRValue(AAttendue)) << ","
           << int(GetGValue(AAttendue)) << "," << int(GetBValue(AAttendue)) << ")";
}

// The box of the pixels that are not white; empty when there are none.
inline TRect BoiteEncre(const QImage& AImage, const TRect& AZone) {
    TRect boite{AZone.Right, AZone.Bottom, AZone.Left, AZone.Top};
    for (int y = AZone.Top; y < AZone.Bottom; ++y)
        for (int x = AZone.Left; x < AZone.Right; ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                boite.Left = std::min(boite.Left, x);
                boite.Top = std::min(boite.Top, y);
                boite.Right = std::max(boite.Right, x + 1);
                boite.Bottom = std::max(boite.Bottom, y + 1);
            }
    return boite.EstVide() ? TRect{} : boite;
}

}  // namespace vx::tests
