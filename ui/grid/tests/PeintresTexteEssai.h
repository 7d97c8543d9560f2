#pragma once
// A shown grid whose text painters are called directly on its bitmap, with
// helpers that read back where ink landed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx::tests {

class PeintresTexte : public GrilleFenetre {
protected:
    PeintresTexte() {
        AjouterColonnes({u"A", u"B", u"C", u"D"});
        Montrer();
        Grille->ReinitialiserPoliceCanvas();
    }

    TCanvas& Canvas() const { return Grille->Bitmap().Canvas(); }
    std::int32_t Ligne() const { return Grille->HauteurCaractere(); }

    // A rectangle of the bitmap filled with ACouleur, where a painter is
    // then called.
    TRect Cellule(const TRect& ARect, TColor ACouleur = clWhite) const {
        PeindreBitmap(ARect, ACouleur);
        return ARect;
    }

    int PremiereLigneEncre(const TRect& ARect, TColor AFond) const {
        for (int y = ARect.Top; y < ARect.Bottom; ++y)
            for (int x = ARect.Left; x < ARect.Right; ++x)
                if (Canvas().Pixel(x, y) != AFond) return y;
        return -1;
    }
    int DerniereLigneEncre(const TRect& ARect, TColor AFond) const {
        for (int y = ARect.Bottom - 1; y >= ARect.Top; --y)
            for (int x = ARect.Left; x < ARect.Right; ++x)
                if (Canvas().Pixel(x, y) != AFond) return y;
        return -1;
    }

    // Runs APeintre with the grid painting into an export canvas of mode
    // AMode made on the bitmap's canvas, the cell being ACellule.
    std::unique_ptr<TCanvasExportCSV> Exporter(TModeExport AMode, const TRect& ACellule,
                                               const std::function<void()>& APeintre) const {
        auto exportation = std::make_unique<TCanvasExportCSV>(Canvas(), 4, 2, AMode);
        exportation->PrepareNextCellExportCSV(ACellule);
        Grille->SetCanvasExport(exportation.get());
        APeintre();
        Grille->SetCanvasExport(nullptr);
        return exportation;
    }
};

}  // namespace vx::tests
