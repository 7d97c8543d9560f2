// Showing the statistics pages where their figures came from.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::MontrerCellules(std::span<const TPoint> ACellules) {
    // The scroll comes before the paint: frames drawn on an image painted
    // before the grid moved would surround the wrong cells. The paint is
    // done now, so that no paint still pending wipes the frames.
    if (!ACellules.empty()) ClampInView({ACellules.front().X, ACellules.front().Y});
    Invalidate();
    Update();
    TCanvas& canvas = *GetCanvasDessin();
    for (const TPoint& cellule : ACellules)
        DessinerCadreCroix(canvas, CellRect(cellule.X, cellule.Y, false));
    PresenterFenetre();
}

}  // namespace vx
