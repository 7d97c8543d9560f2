#pragma once
// Helpers of the tests of native widgets: what Qt took of a font (the
// family asked for and the one it found, the pixel size asked for and the
// one it found), a font given in one call, a TColor as Qt's.

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QWidget>

#include "ui/window/Couleurs.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Police.h"

namespace vx::tests {

struct TPoliceVue {
    QString Famille, FamilleReelle;
    int Pixels = 0, PixelsReels = 0;
};

inline TPoliceVue Vue(const QFont& APolice) {
    const QFontInfo info(APolice);
    return {APolice.family(), info.family(), APolice.pixelSize(), info.pixelSize()};
}

// The font is the face's stand-in at that em height, and Qt found it as
// such (the stand-in files registered: InscrirePolicesSubstitution).
inline void AttendrePolice(const QFont& APolice, StringView AFace, int APixels) {
    const TPoliceVue vue = Vue(APolice);
    EXPECT_EQ(vue.Famille, FamilleDeFace(AFace));
    EXPECT_EQ(vue.FamilleReelle, FamilleDeFace(AFace));
    EXPECT_EQ(vue.Pixels, APixels);
    EXPECT_EQ(vue.PixelsReels, APixels);
}

inline void AttendrePolice(const QWidget& AWidget, StringView AFace, int APixels) {
    AttendrePolice(AWidget.font(), AFace, APixels);
}

inline void DonnerPolice(TFont& APolice, StringView AFace, int AHauteur,
                         TColor ACouleur = clWindowText) {
    APolice.SetName(AFace);
    APolice.SetHeight(AHauteur);
    APolice.SetColor(ACouleur);
}

inline QColor EnQt(TColor C) {
    return QColor::fromRgb(CouleurVersQRgb(C));
}

}  // namespace vx::tests
