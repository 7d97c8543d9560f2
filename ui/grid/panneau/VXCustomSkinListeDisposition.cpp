// The list panel's layout: row heights for a size class, the update
// bracket, the relayout of the grid and its bands, the painting around the
// grid.

#include <cmath>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// The rows of each size class and the two title rows, for the standard
// font; a taller font gets taller rows in proportion.
constexpr std::int32_t kHauteursLignes[] = {18, 22, 26};
constexpr std::int32_t kHauteurTitre = 30;
constexpr std::int32_t kHauteurTitreSecondaire = 16;

}  // namespace

// --- Row size class ---------------------------------------------------------

void TVXCustomSkinListe::SetTailleLignes(std::int32_t ATaille) {
    if (ATaille < 0 || ATaille > 2) return;
    // The ratio of the grid's font to the standard font, both measured on
    // the same canvas: the resolution cancels out (ChangeScale scales for
    // it), only a larger or smaller font counts.
    TCanvas& canvas = FGrille->Bitmap().Canvas();
    const TFont police = canvas.Font;
    VXJeuxCouleurs::InitialiserPoliceStandard(&canvas.Font);
    const std::int32_t hauteurReference = canvas.TextExtent(u"0").Y;
    canvas.Font = police;
    const double rapport = hauteurReference > 0 && FGrille->HauteurCaractere() > 0
                               ? static_cast<double>(FGrille->HauteurCaractere()) / hauteurReference
                               : 1.0;
    auto echelle = [rapport](std::int32_t AValeur) {
        return static_cast<std::int32_t>(std::lround(AValeur * rapport));
    };
    // The new height ends any zoom.
    FGrille->SetDefaultRowHeight(echelle(kHauteursLignes[ATaille]));
    FGrille->SetHauteursTitres(echelle(kHauteurTitre), echelle(kHauteurTitreSecondaire));
}

}  // namespace vx
