#pragma once
// A shown grid whose bitmap the picture and HTML painters draw on, at 96
// DPI and zoom 1, with the image cache registered for the test; solid test
// pictures and helpers that find where a painter left ink.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <memory>

#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/Bitmap.h"

namespace vx::tests {

class PeintresEssai : public GrilleFenetre {
protected:
    static constexpr TColor kFond{0xFFFFFF};

    explicit PeintresEssai(int ADpi = 96) : GrilleFenetre(ADpi) { Montrer(); }

    TCanvas& Canvas() { return Grille->Bitmap().Canvas(); }
    TColor Pixel(int X, int Y) { return Canvas().Pixel(X, Y); }
    // A picture of one colour.
    static std::unique_ptr<TBitmap> Image(int ALargeur, int AHauteur, TColor ACouleur) {
        auto image = std::make_unique<TBitmap>(ALargeur, AHauteur, pf24bit);
        image->Canvas().Brush.Color = ACouleur;
        image->Canvas().Brush.Style = bsSolid;
        image->Canvas().FillRect({0, 0, ALargeur, AHauteur});
        return image;
    }
    // The columns of AZone holding AColor: first and last.
    std::pair<int, int> ColonnesDe(const TRect& AZone, TColor AColor) {
        int premiere = -1, derniere = -1;
        for (int x = AZone.Left; x < AZone.Right; ++x)
            for (int y = AZone.Top; y < AZone.Bottom; ++y)
                if (Pixel(x, y) == AColor) {
                    if (premiere < 0) premiere = x;
                    derniere = x;
                    break;
                }
        return {premiere, derniere};
    }
    // The rows of AZone holding AColor: first and last.
    std::pair<int, int> LignesDe(const TRect& AZone, TColor AColor) {
        int premiere = -1, derniere = -1;
        for (int y = AZone.Top; y < AZone.Bottom; ++y)
            for (int x = AZone.Left; x < AZone.Right; ++x)
                if (Pixel(x, y) == AColor) {
                    if (premiere < 0) premiere = y;
                    derniere = y;
                    break;
                }
        return {premiere, derniere};
    }
    int Compter(const TRect& AZone, TColor AColor) {
        int n = 0;
        for (int y = AZone.Top; y < AZone.Bottom; ++y)
            for (int x = AZone.Left; x < AZone.Right; ++x) n += Pixel(x, y) == AColor ? 1 : 0;
        return n;
    }
    // Saves AZone of the bitmap for review.
    void Sauver(const QString& ANom) {
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        const QString fichier = dossier + QStringLiteral("/") + ANom + QStringLiteral(".png");
        ASSERT_NE(Canvas().Image(), nullptr);
        EXPECT_TRUE(Canvas().Image()->save(fichier)) << fichier.toStdString();
    }

    TInscriptionCacheImages FCache;
};

}  // namespace vx::tests
