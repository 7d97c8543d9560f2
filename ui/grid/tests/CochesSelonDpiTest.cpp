// The check-box pictures follow the resolution: a grid painted at 96, 144
// and 192 DPI in one process, with the one image cache a program keeps for
// its whole life, shows boxes scaled by the DPI each time, whichever DPI
// asked for the pictures first.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

using tests::Pomper;

// The frame of the box: the pixels of AZone darker than the grey of the
// pictures' border (0x8A) blended halfway into white by a smooth scaling.
std::optional<TRect> CadreDansZone(const QImage& AImage, const TRect& AZone) {
    std::optional<TRect> cadre;
    for (int y = AZone.Top; y < AZone.Bottom; ++y)
        for (int x = AZone.Left; x < AZone.Right; ++x) {
            const QRgb p = AImage.pixel(x, y);
            if (qRed(p) > 0xC0 || qGreen(p) > 0xC0 || qBlue(p) > 0xC0) continue;
            if (!cadre) {
                cadre = TRect{x, y, x + 1, y + 1};
                continue;
            }
            cadre->Left = std::min(cadre->Left, x);
            cadre->Top = std::min(cadre->Top, y);
            cadre->Right = std::max(cadre->Right, x + 1);
            cadre->Bottom = std::max(cadre->Bottom, y + 1);
        }
    return cadre;
}

struct TCadresPeints {
    std::optional<TRect> Titre;
    std::optional<TRect> Normale;
    std::optional<TRect> Petite;
};

// A grid at ADpi whose column 0 shows a check box in its title, a normal
// one in row 1 and a small one in row 2, grabbed from its window.
TCadresPeints PeindreCochesA(int ADpi) {
    std::unique_ptr<TForm> forme = tests::OuvrirFormeEssai(ADpi, {0, 0, 260, 220});
    auto* liste = tests::PoserListeEssai<tests::TListeSuivieEssai>(*forme, {0, 0, 240, 200});
    TVelmontListe* grille = liste->Grille();
    grille->SetColCount(2);
    grille->SetRowCount(3);
    // Rows and columns roomy enough at every DPI tried: no box is squeezed
    // to its cell.
    grille->SetDefaultRowHeight(48);
    grille->SetColWidth(0, 60);
    liste->OnDrawCell = [grille](TComponent*, std::int32_t ACol, std::int32_t ARow,
                                 const TRect& ARect, const TListKlxDrawState&) {
        if (ACol != 0) return;
        if (ARow == 0) grille->DrawStdCocheTitle(ARect, csCocheVideAvecCadre);
        if (ARow == 1) grille->DrawStdCoche(ARect, csCocheVideAvecCadre, false);
        if (ARow == 2) grille->DrawStdCoche(ARect, csCocheVideAvecCadre, true);
    };
    forme->Show();
    Pomper();
    grille->Invalidate();
    grille->Update();
    Pomper();
    const QImage image = grille->Widget()->grab().toImage();
    TCadresPeints cadres;
    cadres.Titre = CadreDansZone(image, grille->CellRect(0, 0, false));
    cadres.Normale = CadreDansZone(image, grille->CellRect(0, 1, false));
    cadres.Petite = CadreDansZone(image, grille->CellRect(0, 2, false));
    liste->OnDrawCell = nullptr;
    tests::FermerFormeEssai(forme);
    return cadres;
}

// The frame is the picture less its transparent one-pixel rim: 14 pixels of
// the 16 of a normal box, 10 of the 12 of a small one, at 96 DPI.
void AttendreCote(const std::optional<TRect>& ACadre, int ACote96, int ADpi) {
    ASSERT_TRUE(ACadre.has_value());
    const int attendu = ACote96 * ADpi / kDpiReference;
    // The smooth scaling may blur the outermost line past the threshold.
    EXPECT_NEAR(ACadre->Largeur(), attendu, 2);
    EXPECT_NEAR(ACadre->Hauteur(), attendu, 2);
}

TEST(CochesSelonDpi, LesCasesSuiventLaResolutionDansUnMemeProgramme) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    // One cache for every DPI, as the application registers one for its
    // life: a picture loaded at one DPI must not stand for another.
    TInscriptionCacheImages cache;
    for (const int dpi : {96, 144, 192, 96}) {
        SCOPED_TRACE(dpi);
        const TCadresPeints cadres = PeindreCochesA(dpi);
        AttendreCote(cadres.Titre, 14, dpi);
        AttendreCote(cadres.Normale, 14, dpi);
        AttendreCote(cadres.Petite, 10, dpi);
    }
}

}  // namespace
}  // namespace vx
