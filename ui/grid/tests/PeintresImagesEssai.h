#pragma once
// A shown grid whose bitmap the picture and HTML painters draw on, at 96
// DPI and zoom 1, with the image cache registered for the test; solid test
// pictures and helpers that find where a painter left ink.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <memory>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/Bitmap.h"

namespace vx::tests {

class PeintresEssai : public GrilleFenetre {
protected:
    static constexpr TColor kFond{0xFFFFFF};

    explicit PeintresEssai(int ADpi = 96) : GrilleFenetre(ADpi) {
        FCache = Creer<TGestionCacheImages>(0, false);
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID, IFournisseurTexteRemplacementImage::IID},
            static_cast<IGestionCacheImages*>(FCache.get()));
        Montrer();
    }
    ~PeintresEssai() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(
            IFournisseurTexteRemplacementImage::IID);
    }

    TCanvas& Canvas() { return Grille->Bitmap().Canvas(); }
    TColor Pixel(int X, int Y) { return Canvas().Pixel(X, Y); }
    // Paints ARect of the bitmap white, as a cell before a painter runs.
    void Effacer(const TRect& ARect, TColor ACouleur = kFond) {
        Canvas().Brush.Color = ACouleur;
        Canvas().Brush.Style = bsSolid;
        Canvas().FillRect(ARect);
    }
    // A picture of one colour.
    static std::unique_ptr<TBitmap> Image(int ALargeur, int AHauteur, TColor ACouleur) {
        auto image = std::make_unique<TBitmap>(ALargeur, AHauteur, pf24bit);
        image->Canvas().Brush.Color = ACouleur;
        image->Canvas().Brush.Style = bsSolid;
        image->Canvas().FillRect({0, 0, ALargeur, AHauteur});
        return image;
    }
    // The first and last columns of AZone holding a pixel other than
    // AFond (-1 when there is none).
    int PremiereEncre(const TRect& AZone, TColor AFond = kFond) {
        for (int x = AZone.Left; x < AZone.Right; ++x)
            for (int y = AZone.Top; y < AZone.Bottom; ++y)
                if (Pixel(x, y) != AFond) return x;
        return -1;
    }
    int DerniereEncre(const TRect& AZone, TColor AFond = kFond) {
        for (int x = AZone.Right - 1; x >= AZone.Left; --x)
            for (int y = AZone.Top; y < AZone.Bottom; ++y)
                if (Pixel(x, y) != AFond) return x;
        return -1;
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

    RefPtr<TGestionCacheImages> FCache;
};

}  // namespace vx::tests
