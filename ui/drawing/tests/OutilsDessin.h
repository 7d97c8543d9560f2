#pragma once
// Helpers of the drawing tests: the stand-in fonts registered from their
// files, and the folder where pixel tests save their images for review.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "ui/window/Couleurs.h"
#include "ui/window/FacesPolice.h"

namespace vx::tests {

inline void PreparerPolices() {
    static const bool inscrites = InscrirePolicesSubstitution();
    ASSERT_TRUE(inscrites) << "fonts-liberation2 and fonts-dejavu-core must be installed";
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

// Saves the image as <build>/ui/drawing/sorties/<name>.png for review.
inline void SauverPourRevue(const QImage& AImage, const char* ANom) {
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(AImage.save(dossier + "/" + ANom + ".png")) << ANom;
}

}  // namespace vx::tests
