// The feedback the engine draws straight on its window image, over the copy
// of its bitmap: the band and triangles of a column being resized, the line
// of a row being resized, the image of a row or column being moved, the
// marching ants, the cross-hair frame of a cell; and the invalidation that
// reaches every child window.

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

constexpr std::uint8_t kAlphaRetour = 30;

TRect Agrandi(const TRect& R, int D) {
    return {R.Left - D, R.Top - D, R.Right + D, R.Bottom + D};
}

TRect Deplace(const TRect& R, int DX, int DY) {
    return {R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

// R's top-left corner with ALargeur × AHauteur.
TRect AvecTaille(const TRect& R, int ALargeur, int AHauteur) {
    return {R.Left, R.Top, R.Left + ALargeur, R.Top + AHauteur};
}

void Encadrer(TCanvas& ACanvas, const TRect& R, TColor ACouleur) {
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FrameRect(R);
}

// Pixels [ADebut, AFin) of a side, 3 pixels wide (the side's line and one
// pixel on each side of it), walked from AOrigine in the direction (DX, DY).
void RemplirSegment(TCanvas& ACanvas, TPoint AOrigine, int DX, int DY, int ADebut, int AFin) {
    const int x1 = AOrigine.X + DX * ADebut, y1 = AOrigine.Y + DY * ADebut;
    const int x2 = AOrigine.X + DX * (AFin - 1), y2 = AOrigine.Y + DY * (AFin - 1);
    const int ex = DX == 0 ? 1 : 0, ey = DY == 0 ? 1 : 0;
    ACanvas.FillRect({std::min(x1, x2) - ex, std::min(y1, y2) - ey, std::max(x1, x2) + 1 + ex,
                      std::max(y1, y2) + 1 + ey});
}

// The dashes of one side: dashes of D pixels and gaps of D pixels, the
// pattern moved APhase pixels along the side, so that the part of a dash the
// phase pushes past the corner starts the side.
void DessinerTiretsCote(TCanvas& ACanvas, TPoint AOrigine, int DX, int DY, int ALongueur, int D,
                        int APhase) {
    const int periode = 2 * D;
    for (int debut = APhase % periode - periode; debut < ALongueur; debut += periode) {
        const int a = std::max(debut, 0), b = std::min(debut + D, ALongueur);
        if (a < b) RemplirSegment(ACanvas, AOrigine, DX, DY, a, b);
    }
}

}  // namespace

TColor TVelmontListe::CouleurCadre() const {
    return VXJeuxCouleurs::EstModeSombre() ? FJeuCouleurs.CouleurClaire
                                           : FJeuCouleurs.CouleurFoncee;
}

void TVelmontListe::DefinirRedimensionnement(std::uint8_t AEtat, std::int32_t AIndex,
                                             std::int32_t APosition) {
    FGridState = AEtat;
    FSizingIndex = AIndex;
    FSizingPos = APosition;
}

void TVelmontListe::DefinirDeplacement(std::uint8_t AEtat, std::int32_t AIndex,
                                       std::int32_t APosition, const TRect& ARectDeplacement) {
    FGridState = AEtat;
    FMoveIndex = AIndex;
    FMovePos = APosition;
    FRectDeplacement = ARectDeplacement;
}

void TVelmontListe::PresenterSur(TCanvas& ACible) {
    const TRect client = ClientRect();
    ACible.CopyRect(client, FBitmap.Canvas(), client);
    FRetourVisuelAffiche = false;
}

void TVelmontListe::PresenterFenetre() {
    if (!HandleAllocated()) {
        FRetourVisuelAffiche = false;
        return;
    }
    PresenterSur(*GetCanvasControle());
    ApresPresentation();
}

void TVelmontListe::EffacerRetourVisuel() {
    if (FRetourVisuelAffiche) PresenterFenetre();
}

void TVelmontListe::DessinerRetourTaille(const TypeInfosDessin& AInfo) {
    EffacerRetourVisuel();
    TCanvas& canvas = *GetCanvasControle();
    const TColor cadre = CouleurCadre();
    if (FGridState == kGridRowSizing) {
        canvas.Pen.Width =
            std::max(1, static_cast<int>(
                            VXDPI::ValeurSelonDPIDonne(2, CurrentPPI()) * FRapportZoomTexte + 0.5));
        canvas.Pen.Color = cadre;
        canvas.Pen.Style = psSolid;
        canvas.MoveTo(0, FSizingPos);
        canvas.LineTo(AInfo.GrilleX, FSizingPos);
    } else if (FGridState == kGridColSizing) {
        const TRect bande{CellRect(FSizingIndex, 0).Left, 0, FSizingPos, Height()};
        // A border dragged onto the column's own left edge leaves no band.
        if (bande.Largeur() > 0) RemplirRectAlpha(canvas, kAlphaRetour, bande, cadre, cadre);
        const int h = FHauteurCaractere;
        canvas.Pen.Width = 1;
        DessinerTriangle(canvas, FSizingPos - h, AInfo.FixeY, h, 0, clWhite, cadre);
        DessinerTriangle(canvas, FSizingPos + h / 2, AInfo.FixeY, h, 1, clWhite, cadre);
        if (SurDessinerRedimensionnement)
            SurDessinerRedimensionnement(this, canvas, FSizingIndex, bande);
    }
    canvas.Pen.Width = 1;
    FRetourVisuelAffiche = true;
}

void TVelmontListe::DessinerRetourDeplacement() {
    EffacerRetourVisuel();
    TCanvas& canvas = *GetCanvasControle();
    TCanvas& source = FBitmap.Canvas();
    const int largeur = FRectDeplacement.Largeur(), hauteur = FRectDeplacement.Hauteur();
    TRect destination;
    if (FGridState == kGridRowMoving) {
        destination = CellRect(0, FMovePos);
        if (FMoveIndex < FMovePos) destination = Deplace(destination, 0, destination.Hauteur());
        destination = AvecTaille(destination, largeur, hauteur);
    } else if (FGridState == kGridColMoving) {
        TypeInfosDessin info;
        CalcDrawInfo(info);
        destination = AvecTaille(CellRect(FMoveIndex, 0), largeur, hauteur);
        // The columns between the moved one and its target slide over by
        // one width, so that the moved column shows where it would land.
        auto largeurColonnes = [&](std::int32_t ADe, std::int32_t AA) {
            std::int32_t total = 0;
            for (std::int32_t c = ADe; c <= AA; ++c)
                total += GetColWidths(c) + info.LargeurLigneCol;
            return total;
        };
        if (FMoveIndex < FMovePos) {
            const std::int32_t bande = largeurColonnes(FMoveIndex + 1, FMovePos);
            const TRect droite{destination.Right, destination.Top, destination.Right + bande,
                               destination.Bottom};
            canvas.CopyRect(Deplace(droite, -largeur, 0), source, droite);
            destination = Deplace(destination, bande, 0);
        } else if (FMovePos < FMoveIndex) {
            const std::int32_t bande = largeurColonnes(FMovePos, FMoveIndex - 1);
            const TRect gauche{destination.Left - bande, destination.Top, destination.Left,
                               destination.Bottom};
            canvas.CopyRect(Deplace(gauche, largeur, 0), source, gauche);
            destination = Deplace(destination, -bande, 0);
        }
    } else {
        return;
    }
    canvas.CopyRect(destination, source, FRectDeplacement);
    if (FGridState == kGridColMoving && FKlxOptions.Contient(AvecCreation) && FFixedRows > 0) {
        // The creation row's caption does not move with the columns.
        TRect creation = CellRect(FTopLeft.X, FFixedRows - 1, false);
        creation.Left = 0;
        creation.Right = ClientWidth();
        canvas.CopyRect(creation, source, creation);
    }
    RemplirRectAlpha(canvas, kAlphaRetour, destination, CouleurCadre(), CouleurCadre());
    FRetourVisuelAffiche = true;
}

void TVelmontListe::DessinerRectsAnimes() {
    if (FRectsAnimes.empty() || FLongueurTiret <= 0) return;
    TCanvas& canvas = *GetCanvasControle();
    canvas.Brush.Style = bsSolid;
    const int d = FLongueurTiret, p = FPhaseAnimation;
    for (const TRect& r : FRectsAnimes) {
        const int largeur = r.Right - r.Left, hauteur = r.Bottom - r.Top;
        canvas.Brush.Color = clWhite;
        RemplirSegment(canvas, {r.Left - 1, r.Top}, 1, 0, 0, largeur + 3);
        RemplirSegment(canvas, {r.Left - 1, r.Bottom}, 1, 0, 0, largeur + 3);
        RemplirSegment(canvas, {r.Left, r.Top - 1}, 0, 1, 0, hauteur + 3);
        RemplirSegment(canvas, {r.Right, r.Top - 1}, 0, 1, 0, hauteur + 3);
        // Clockwise from the top-left corner.
        canvas.Brush.Color = clGreen;
        DessinerTiretsCote(canvas, {r.Left, r.Top}, 1, 0, largeur, d, p);
        DessinerTiretsCote(canvas, {r.Right, r.Top}, 0, 1, hauteur, d, p);
        DessinerTiretsCote(canvas, {r.Right, r.Bottom}, -1, 0, largeur, d, p);
        DessinerTiretsCote(canvas, {r.Left, r.Bottom}, 0, -1, hauteur, d, p);
    }
}

void TVelmontListe::DessinerCadreCroix(TCanvas& ACanvas, const TRect& ARect) {
    const TColor cadre = CouleurCadre();
    TRect r = Agrandi(ARect, 1);
    const TRect ligne{0, r.Top, r.Right, r.Bottom};
    const TRect colonne{r.Left, 0, r.Right, r.Bottom};
    Encadrer(ACanvas, ligne, cadre);
    Encadrer(ACanvas, colonne, cadre);
    Encadrer(ACanvas, Agrandi(ligne, 1), clWhite);
    Encadrer(ACanvas, Agrandi(colonne, 1), clWhite);
    Encadrer(ACanvas, r, clWhite);
    r = Agrandi(r, 1);
    Encadrer(ACanvas, r, cadre);
    r = Agrandi(r, 1);
    Encadrer(ACanvas, r, cadre);
    r = Agrandi(r, 1);
    Encadrer(ACanvas, r, clWhite);
}

void TVelmontListe::Invalidate() {
    TCustomControl::Invalidate();
    // Children first drawn on the grid's own image need painting again
    // with it, and so do their own children.
    auto invaliderEnfants = [](auto& ASelf, TWinControl& AParent) -> void {
        for (int i = 0; i < AParent.ControlCount(); ++i) {
            TControl* enfant = AParent.Controls(i);
            enfant->Invalidate();
            if (auto* fenetre = dynamic_cast<TWinControl*>(enfant)) ASelf(ASelf, *fenetre);
        }
    };
    invaliderEnfants(invaliderEnfants, *this);
}

}  // namespace vx
