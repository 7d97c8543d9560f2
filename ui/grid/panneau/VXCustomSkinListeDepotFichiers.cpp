// A file dragged from the desktop over the list: the cell (or the creation
// line) it would be dropped on is highlighted on the grid's window, in the
// colour of the drop effect, until it moves elsewhere, drops or leaves.

#include <algorithm>

#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::DoFileDragEnter(TPoint APos) {
    if (OnFileDragEnter) OnFileDragEnter(this, APos);
    FRectCibleDepot = TRect{};
}

void TVXCustomSkinListe::DoFileDragOver(TPoint APos, int AEffet) {
    if (OnFileDragOver) OnFileDragOver(this, APos, AEffet);
    TVelmontListe& g = *FGrille;
    const TPoint p{APos.X - g.Left(), APos.Y - g.Top()};
    const TListCoord cellule = g.CalcCoordFromPoint(p.X, p.Y);
    TRect cible;
    if (cellule.X >= 0 && cellule.Y >= 0) {
        const bool ligneCreation =
            g.KlxOptions().Contient(AvecCreation) && cellule.Y == g.FixedRows() - 1;
        if (ligneCreation) {
            // The creation line takes the drop as a whole.
            TypeInfosDessin info;
            g.CalcDrawInfo(info);
            const TRect rangee = g.CellRect(cellule.X, cellule.Y);
            cible = TRect{0, rangee.Top, std::min(info.GrilleX, g.ClientWidth()), rangee.Bottom};
        } else if (cellule.Y >= g.FixedRows()) {
            cible = g.CellRect(cellule.X, cellule.Y);
        }
    }
    if (OnFileCustomDrag) OnFileCustomDrag(this, p, cellule.X, cellule.Y, cible);
    const bool change = cible != FRectCibleDepot;
    // The window shows the bitmap again: the former highlight goes.
    if (cible.EstVide() || change) g.PresenterFenetre();
    if (!cible.EstVide() && change)
        if (TCanvas* canvas = g.GetCanvasControle())
            RemplirRectCouleurIndexee(*canvas, cible, AEffet == 0 ? 0 : 1);
    FRectCibleDepot = cible;
}

void TVXCustomSkinListe::DoFileDrop(TPoint APos) {
    if (OnFileDrop) OnFileDrop(this, APos);
    FGrille->PresenterFenetre();
}

void TVXCustomSkinListe::DoFileDragLeave() {
    if (OnFileDragLeave) OnFileDragLeave(this);
    FGrille->PresenterFenetre();
}

}  // namespace vx
