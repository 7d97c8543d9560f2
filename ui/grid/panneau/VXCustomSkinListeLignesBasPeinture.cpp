// The picture of the fixed bottom rows: painted off screen by the columns'
// descriptors, cell by cell, under the grid's columns (same widths, same
// horizontal scroll), then drawn under the grid at every paint.
//
// Each row walks the grid columns shown (the fixed ones, then from
// LeftCol). The leading NombreColonnesTitreBas columns merge into one title
// cell, drawn by the next column's descriptor (DessinerFixedBottomRowTitre
// with column 0) right before its own value cell; a value cell of grid
// column J is drawn by J's descriptor with column J - NombreColonnesTitreBas.
// When only title columns show, the title takes the whole row.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

TRect Reduire(const TRect& R, std::int32_t AMarge) {
    return TRect{R.Left + AMarge, R.Top + AMarge, R.Right - AMarge, R.Bottom - AMarge};
}

TRect Decaler(const TRect& R, TPoint AOrigine) {
    if (R.EstVide()) return R;
    return TRect{R.Left + AOrigine.X, R.Top + AOrigine.Y, R.Right + AOrigine.X,
                 R.Bottom + AOrigine.Y};
}

// Where grid column ACol begins in the picture: its place among the columns
// shown, or, scrolled out on the left, where it would be.
std::int32_t GaucheColonne(TVelmontListe& AGrille, const TypeInfosDessin& AInfo,
                           std::int32_t ACol) {
    const std::int32_t ligne = AInfo.LargeurLigneCol;
    std::int32_t x = 0;
    if (ACol < AGrille.FixedCols()) {
        for (std::int32_t c = 0; c < ACol; ++c) x += AGrille.GetColWidths(c) + ligne;
        return x;
    }
    x = AInfo.FixeX;
    if (ACol >= AGrille.LeftCol()) {
        for (std::int32_t c = AGrille.LeftCol(); c < ACol; ++c)
            x += AGrille.GetColWidths(c) + ligne;
        return x;
    }
    for (std::int32_t c = ACol; c < AGrille.LeftCol(); ++c) x -= AGrille.GetColWidths(c) + ligne;
    return x;
}

}  // namespace

void TVXCustomSkinListe::PeindreFixedBottomRows() {
    auto& lignes = FZonesFixes.LignesBas;
    if (lignes.empty()) {
        if (FImageFixedBottomRows) FImageFixedBottomRows->SetSize(0, 0);
        return;
    }
    TBitmap& image = ImageFixedBottomRows();
    TVelmontListe& g = *FGrille;
    TypeInfosDessin info;
    g.CalcDrawInfo(info);
    // Every cell is placed again below, or stays empty: a cell not shown
    // this time must neither keep a place the mouse finds nor be moved by
    // the origin once more.
    for (const auto& ligne : lignes)
        for (TypeFixedCell& cellule : ligne->Cells) {
            cellule.Rect = TRect{};
            cellule.TitleRect = TRect{};
        }
    if (g.ColCount() <= 0) {
        // No column, nothing to draw: the last picture must not stay.
        image.SetSize(0, 0);
        return;
    }

    std::int32_t largeur = info.GrilleX + info.LargeurLigneCol;
    if (info.DerniereColComplete != g.ColCount() - 1) ++largeur;
    image.SetSize(std::clamp(largeur, 0, kCoteMaxBitmap),
                  std::clamp(GetHauteurFixedBottomRows(), 0, kCoteMaxBitmap));
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = g.CouleurFond();
    canvas.FillRect(TRect{0, 0, image.Width(), image.Height()});

    // The descriptors paint on the grid's drawing canvas: the picture's,
    // for the time of the rows.
    TCanvas* precedent = g.CanvasAlternatif();
    g.SetCanvasAlternatif(&canvas);
    TGardeSortie rendre([&g, precedent] { g.SetCanvasAlternatif(precedent); });
    g.ReinitialiserPoliceCanvas();
    std::int32_t y = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        PeindreLigneFixedBottom(*lignes[i], static_cast<std::int32_t>(i), y, info);
        y += lignes[i]->RowHeight();
    }

    // Hit tests and the mouse work in the panel's coordinates.
    const TPoint origine = GetOrigineFixedBottomRows();
    for (const auto& ligne : lignes)
        for (TypeFixedCell& cellule : ligne->Cells) {
            cellule.Rect = Decaler(cellule.Rect, origine);
            cellule.TitleRect = Decaler(cellule.TitleRect, origine);
        }
}

void TVXCustomSkinListe::PeindreLigneFixedBottom(TypeFixedBottomRow& ALigne, std::int32_t AIndex,
                                                 std::int32_t AY, const TypeInfosDessin& AInfo) {
    TVelmontListe& g = *FGrille;
    TCanvas& canvas = *g.GetCanvasDessin();
    const std::int32_t largeurImage = FImageFixedBottomRows->Width();
    const std::int32_t titres = FZonesFixes.NombreColonnesTitreBas;
    const std::int32_t ligne = AInfo.LargeurLigneCol;
    const std::int32_t hauteur = ALigne.RowHeight();
    const std::int32_t derniere = AInfo.DerniereColVisible;
    // Only title columns show: no value cell, the title takes the row.
    const bool coupe = derniere < titres;
    bool titre = titres > 0;
    std::int32_t x = 0, x2 = 0;
    const std::int32_t fin = std::min(derniere, static_cast<std::int32_t>(ALigne.Cells.size()) - 1);
    for (std::int32_t j = 0; j <= fin; ++j) {
        TypeFixedCell& cellule = ALigne.Cells[static_cast<std::size_t>(j)];
        if (j >= g.FixedCols() && j < g.LeftCol()) continue;
        x2 = x + g.GetColWidths(j) + ligne;
        TRect r{x, AY, x2 + ligne, AY + hauteur + ligne};
        TAbstractInfoColonne* colonne = g.GetColonneGrille(j);
        if ((j >= titres || (coupe && j == derniere)) && colonne) {
            r.Right = std::min(r.Right, largeurImage);
            const TListKlxDrawState etat =
                EtatCelluleFixedBottom(titre, j < g.FixedCols(), colonne->Editable());
            canvas.Pen.Color = g.CouleurLignes();
            g.ReinitialiserPoliceCanvas();
            cellule.Rect = Reduire(r, ligne);
            if (titre) {
                const std::int32_t gauche =
                    std::min(GaucheColonne(g, AInfo, std::min(titres, g.ColCount()) - 1), 0);
                TRect zoneTitre{gauche, r.Top, r.Left + ligne, r.Bottom};
                if (coupe) {
                    zoneTitre.Right = largeurImage;
                    r.Left = r.Right;
                    cellule.Rect = TRect{};
                }
                canvas.Brush.Style = bsSolid;
                canvas.Brush.Color = GetCouleurEtat(etat);
                canvas.Rectangle(zoneTitre);
                cellule.TitleRect = Reduire(zoneTitre, ligne);
            }
            if (!coupe) {
                canvas.Brush.Style = bsSolid;
                canvas.Brush.Color = GetCouleurEtat(etat);
                canvas.Rectangle(r);
            }
            canvas.Brush.Style = bsClear;
            if (titre) {
                colonne->DessinerFixedBottomRowTitre(j - titres, AIndex, cellule.TitleRect, etat);
                titre = false;
            }
            colonne->DessinerFixedBottomRow(j - titres, AIndex, cellule.Rect, etat);
        }
        if (x2 > g.Width()) break;
        x = x2;
    }
}

void TVXCustomSkinListe::RepeindreZonesFixes() {
    if (!FZonesFixesARepeindre) return;
    TVelmontListe& g = *FGrille;
    auto controlesDuBas = [&g](auto AFaire) {
        for (std::int32_t i = 0; i < g.NombreControlesDessines(); ++i)
            if (TDrawControl* c = g.ControleDessine(i);
                c && c->GetKind() == static_cast<std::uint8_t>(dckFixedBottomCells))
                AFaire(*c);
    };
    // The descriptors show again the controls they place while they paint.
    controlesDuBas([](TDrawControl& c) { c.SetVisible(false); });
    {
        FPeintureZonesFixesEnCours = true;
        TGardeSortie fin([this] { FPeintureZonesFixesEnCours = false; });
        PeindreFixedBottomRows();
    }
    const bool actif = Enabled();
    controlesDuBas([actif](TDrawControl& c) {
        if (!c.GetVisible()) return;
        if (!actif) c.SetEnabled(false);
        c.Redessiner();
    });
    FZonesFixesARepeindre = false;
}

std::int32_t TVXCustomSkinListe::DessinerZonesFixes(TCanvas& ACanvas) {
    RepeindreZonesFixes();
    const TPoint origine = GetOrigineFixedBottomRows();
    if (FImageFixedBottomRows && FImageFixedBottomRows->Width() > 0 &&
        FImageFixedBottomRows->Height() > 0)
        ACanvas.Draw(origine.X, origine.Y, *FImageFixedBottomRows);
    const std::int32_t bas = HauteurFixedBottomRows();
    if (bas <= 0) return FGrille->Top() + FGrille->Height();
    // The horizontal band stands under the rows: the free zone below it.
    return origine.Y + bas + FHauteurAscenseurH;
}

}  // namespace vx
