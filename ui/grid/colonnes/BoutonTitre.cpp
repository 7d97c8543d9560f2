#include "ui/grid/colonnes/BoutonTitre.h"

#include "ui/icones/DessinOrnafont.h"

namespace vx {

TBoutonTitre::TBoutonTitre(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas,
                           const TypeInfoChar& AGlyphe)
    : TDrawControl(AHost, ACanvas, AAltCanvas, false, crHandPoint), FGlyphe(AGlyphe) {}

void TBoutonTitre::Dessiner() {
    if (!GetVisible()) return;
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    DessinerFond();
    DessinerInfoChar(*canvas, GetBoundsRect(), FGlyphe, taCenter, vaCenter, clNone);
}

}  // namespace vx
