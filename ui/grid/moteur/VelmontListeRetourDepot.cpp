// The drop feedback of a drag over the grid, drawn on the window image over
// the copy of the bitmap (the next copy wipes it): the target blended in
// green where the drop is welcome, in red where it is not, with a
// right-pointing triangle for a drop inside a row or a line and two
// triangles for a drop above or below it.

#include <algorithm>

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// The colours of RemplirRectCouleurIndexee, by their index there.
constexpr int kIndexRefuse = 0;
constexpr int kIndexAccepte = 1;
constexpr TColor kCouleurRefuse = TColor(0x0000FF);
constexpr TColor kCouleurAccepte = TColor(0x008000);
constexpr int kEpaisseurLigne = 2;
constexpr int kTailleTriangleLigne = 7;  // at 96 DPI
constexpr int kMargeTriangleDedans = 3;  // at 96 DPI

}  // namespace

void TVelmontListe::DessinerRetourDepot(const TDragControlVelmont& ADrag) {
    const TDragAction action = ADrag.DragAction();
    const bool accepte = ADrag.AcceptDrag();
    if (action != dlaChangerPosition &&
        !(accepte && (action == dlaDeplacement || action == dlaInsererDedans)))
        return;

    TRect zone = ADrag.OverlayRect;
    if (zone.EstVide()) {
        if (action == dlaDeplacement) {
            zone = ClientRect();
        } else {
            zone = CellRect(FCelluleSurvolDrag.X, FCelluleSurvolDrag.Y);
            if (!FOptions.Contient(goCellSelect) && !zone.EstVide()) {
                zone.Left = 0;
                zone.Right = ClientWidth();
            }
        }
    }
    if (zone.EstVide()) return;

    TCanvas& canvas = *GetCanvasControle();
    const TColor couleur = accepte ? kCouleurAccepte : kCouleurRefuse;
    canvas.Brush.Color = couleur;
    canvas.Brush.Style = bsSolid;
    RemplirRectCouleurIndexee(canvas, zone, accepte ? kIndexAccepte : kIndexRefuse);
    canvas.Pen.Width = 1;

    const int ppi = CurrentPPI();
    switch (ADrag.OverlayLine) {
        case TDragControlVelmont::dlpInside: {
            const int marge = VXDPI::ValeurSelonDPIDonne(kMargeTriangleDedans, ppi);
            // A triangle of size s, its size made odd upwards, takes s + 2
            // rows with its outline: the odd size at most two less than
            // the room left keeps both margins whole.
            const int taille = TailleImpaire(zone.Hauteur() - 2 * marge - 2, false);
            if (taille > 0)
                DessinerTriangle(canvas, zone.Left, zone.Top + marge, taille, 1, couleur, couleur);
            break;
        }
        case TDragControlVelmont::dlpTop:
        case TDragControlVelmont::dlpBottom: {
            const int haut = ADrag.OverlayLine == TDragControlVelmont::dlpTop
                                 ? zone.Top
                                 : zone.Bottom - kEpaisseurLigne;
            canvas.Brush.Color = couleur;
            canvas.FillRect({zone.Left, haut, zone.Right, haut + kEpaisseurLigne});
            // The triangles are centred on the line: their point is the
            // line's middle.
            const int taille = TailleImpaire(
                std::max(1, VXDPI::ValeurSelonDPIDonne(kTailleTriangleLigne, ppi)), true);
            const int pointe = taille / 2 + 1;
            const int y = haut + kEpaisseurLigne / 2 - pointe;
            DessinerTriangle(canvas, zone.Left, y, taille, 1, couleur, couleur);
            // The right one's base on the last column of the zone.
            DessinerTriangle(canvas, zone.Right - 1 - pointe, y, taille, 0, couleur, couleur);
            break;
        }
        case TDragControlVelmont::dlpNone:
            break;
    }
    FRetourVisuelAffiche = true;
}

}  // namespace vx
