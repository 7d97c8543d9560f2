#pragma once
// Helpers of the drawing tests: the stand-in fonts registered from their
// files, and the folder where pixel tests save their images for review.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include "ui/window/FacesPolice.h"

namespace vx::tests {

inline void PreparerPolices() {
    static const bool inscrites = InscrirePolicesSubstitution();
    ASSERT_TRUE(inscrites) << "fonts-liberation2 and fonts-dejavu-core must be installed";
}

// Saves the image as <build>/ui/drawing/sorties/<name>.png for review.
inline void SauverPourRevue(const QImage& AImage, const char* ANom) {
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(AImage.save(dossier + "/" + ANom + ".png")) << ANom;
}

}  // namespace vx::tests
