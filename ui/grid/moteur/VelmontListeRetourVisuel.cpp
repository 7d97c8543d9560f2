// The feedback drawn on the window over the copy of the bitmap: sizing and
// moving lines, marching ants, the cross frame of a cell.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::Invalidate() {
    TCustomControl::Invalidate();
}

void TVelmontListe::EffacerRetourVisuel() {}

void TVelmontListe::DessinerRetourTaille(const TypeInfosDessin& /*AInfo*/) {}

void TVelmontListe::DessinerRetourDeplacement() {}

void TVelmontListe::SetRectsAnimes(const std::vector<TRect>& /*ARects*/) {}

void TVelmontListe::DessinerRectsAnimes() {}

void TVelmontListe::DessinerCadreCroix(TCanvas& /*ACanvas*/, const TRect& /*ARect*/) {}

void TVelmontListe::PresenterFenetre() {}

void TVelmontListe::MarquerSuperpositions() {}

}  // namespace vx
