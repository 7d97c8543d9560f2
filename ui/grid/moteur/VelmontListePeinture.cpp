// The engine's paint pass: the grid is drawn on its off-screen bitmap (the
// background, the grid lines of its four regions, the column titles), then
// the bitmap is copied to the window, which wipes any feedback drawn there.

#include <algorithm>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// Bitmaps beyond this size each way are refused by the platform.
constexpr int kTailleBitmapMax = 65535;

// A title cell of the current row and the column whose title it shows.
struct TTitreADessiner {
    int Col;
    TRect Rect;
};

void Remplir(TCanvas& ACanvas, const TRect& R, TColor ACouleur) {
    if (R.EstVide()) return;
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(R);
}

}  // namespace

TVelmontListe::TRegionGrille TVelmontListe::RegionGrille(bool AColonnesFixes, bool ALignesFixes,
                                                         const TypeInfosDessin& AInfo) {
    TRegionGrille r;
    r.Fixe = AColonnesFixes || ALignesFixes;
    if (AColonnesFixes) {
        r.PremiereColonne = 0;
        r.FinColonnes = FFixedCols;
        r.X = 0;
        r.XMax = AInfo.FixeX;
    } else {
        r.PremiereColonne = FTopLeft.X;
        r.FinColonnes = FColCount;
        r.X = AInfo.FixeX;
        r.XMax = AInfo.GrilleX;
    }
    if (ALignesFixes) {
        r.PremiereLigne = 0;
        r.FinLignes = FFixedRows;
        r.Y = 0;
        r.YMax = AInfo.FixeY;
    } else {
        r.PremiereLigne = FTopLeft.Y;
        r.FinLignes = FRowCount;
        r.Y = AInfo.FixeY;
        r.YMax = AInfo.GrilleY;
    }
    return r;
}

void TVelmontListe::DessinerLignesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                                         const TypeInfosDessin& AInfo) {
    const int lv = AInfo.LargeurLigneCol, lh = AInfo.LargeurLigneLig;
    const bool verticales = FOptions.Contient(ARegion.Fixe ? goFixedVertLine : goVertLine);
    const bool horizontales = FOptions.Contient(ARegion.Fixe ? goFixedHorzLine : goHorzLine);
    const TColor allumee = ARegion.Fixe ? FCouleurLignesFixes : FCouleurLignes;
    const TColor eteinte = ARegion.Fixe ? FFixedColor : Color();

    // Where the region's drawn rows end.
    int yFin = ARegion.Y;
    for (int r = ARegion.PremiereLigne; r < ARegion.FinLignes && yFin < ARegion.YMax; ++r)
        if (const int h = GetRowHeights(r); h > 0) yFin += h + lh;
    yFin = std::min(yFin, ARegion.YMax);

    auto dessinerVerticales = [&](TColor ACouleur) {
        if (lv <= 0) return;
        int x = ARegion.X;
        for (int c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax; ++c) {
            const int bord = x + GetColWidths(c);
            Remplir(ACanvas, {bord, ARegion.Y, bord + lv, yFin}, ACouleur);
            const TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne && colonne->IsListBreaker()) {
                const int brisure = bord - 2 * FMargeBrisure;
                Remplir(ACanvas, {brisure, ARegion.Y, brisure + lv, yFin}, ACouleur);
            }
            x = bord + lv;
        }
    };
    auto dessinerHorizontales = [&](TColor ACouleur) {
        if (lh <= 0) return;
        int y = ARegion.Y;
        for (int r = ARegion.PremiereLigne; r < ARegion.FinLignes && y < ARegion.YMax; ++r) {
            const int h = GetRowHeights(r);
            if (h <= 0) continue;
            const int bas = y + h;
            int x = ARegion.X;
            for (int c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax;
                 ++c) {
                const int largeur = GetColWidths(c);
                const TAbstractInfoColonne* colonne = GetColonneGrille(c);
                const bool coche = c == 0 && FColonneCoche;
                if (!coche && (colonne == nullptr || colonne->DrawLines)) {
                    int fin = x + largeur + lv;
                    if (colonne && colonne->IsListBreaker()) fin = x + largeur - 2 * FMargeBrisure;
                    Remplir(ACanvas, {x, bas, fin, bas + lh}, ACouleur);
                }
                x += largeur + lv;
            }
            y = bas + lh;
        }
    };
    // The kind of line whose option is on is drawn last, over the other.
    if (verticales && !horizontales) {
        dessinerHorizontales(eteinte);
        dessinerVerticales(allumee);
    } else {
        dessinerVerticales(verticales ? allumee : eteinte);
        dessinerHorizontales(horizontales ? allumee : eteinte);
    }
}

void TVelmontListe::DessinerTitresRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                                         const TypeInfosDessin& AInfo) {
    const TListKlxDrawState etat{gdFixed, gdNotEditable};
    const TColor fond = VXJeuxCouleurs::EstModeSombre() ? FJeuCouleurs.CouleurSombre : FCouleurFond;
    const TColor police = VXJeuxCouleurs::EstModeSombre() ? clWhite : FJeuCouleurs.CouleurFoncee;
    // The creation row is drawn by the creation band, not as a title.
    const int finTitres = FKlxOptions.Contient(AvecCreation) ? FFixedRows - 1 : FFixedRows;
    const bool groupes = AvecGroupesColonnes();
    std::vector<TTitreADessiner> titres;
    int y = ARegion.Y;
    for (int r = ARegion.PremiereLigne; r < finTitres && y < ARegion.YMax; ++r) {
        const int h = GetRowHeights(r);
        if (h <= 0) continue;
        // A group's title spans its members, and a title with no group on
        // the rows around it spans those rows: the span is one cell, with no
        // grid line inside. The row's backgrounds go first, so that a title
        // drawn once across several cells is not covered by the next one's.
        // A span that starts on a row above was drawn with that row.
        titres.clear();
        int x = ARegion.X;
        for (int c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax; ++c) {
            const int largeur = GetColWidths(c);
            TRect titre{x, y, x + largeur, y + h};
            TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne && groupes) CalculerRectTitre(colonne->Nom, c + 1, titre, r, true, false);
            x += largeur + AInfo.LargeurLigneCol;
            if (titre.Top < y) continue;
            Remplir(ACanvas, titre, fond);
            titres.push_back({c, titre});
        }
        for (TTitreADessiner& titre : titres) {
            TAbstractInfoColonne* colonne = GetColonneGrille(titre.Col);
            if (colonne == nullptr) continue;
            ReinitialiserPoliceCanvas();
            ACanvas.Font.SetColor(police);
            colonne->DessinerCelluleTitre(titre.Col, r, titre.Rect, etat);
        }
        y += h + AInfo.LargeurLigneLig;
    }
}

void TVelmontListe::PeindreGrille() {
    FPeintureEnCours = true;
    // A pass that stops early or fails is no longer running.
    TGardeSortie finPasse([this] { FPeintureEnCours = false; });
    TypeInfosDessin info;
    CalcDrawInfo(info);
    const int largeur =
        std::clamp(std::max(XFinColonnes(info), ClientWidth()), 0, kTailleBitmapMax);
    const int hauteur = std::clamp(ClientHeight(), 0, kTailleBitmapMax);
    if (FBitmap.Width() != largeur || FBitmap.Height() != hauteur)
        FBitmap.SetSize(largeur, hauteur);
    TCanvas& canvas = *GetCanvasDessin();
    Remplir(canvas, {0, 0, largeur, hauteur}, FCouleurFond);
    bool continuer = true;
    if (SurEtapePeinture) SurEtapePeinture(this, 1, continuer);
    if (!continuer) return;

    // Fixed × fixed, scrolling columns × fixed rows, fixed columns ×
    // scrolling rows, then the scrolling part.
    const TRegionGrille regions[] = {
        RegionGrille(true, true, info), RegionGrille(false, true, info),
        RegionGrille(true, false, info), RegionGrille(false, false, info)};
    for (const TRegionGrille& region : regions) DessinerLignesRegion(canvas, region, info);
    DessinerTitresRegion(canvas, regions[0], info);
    DessinerTitresRegion(canvas, regions[1], info);
    canvas.Pen.Width = 1;
}

void TVelmontListe::Paint() {
    if (FPeintureEnCours) {
        ++FPeinturesImbriquees;
        return;
    }
    ReinitialiserSurvol();
    bool continuer = true;
    if (SurEtapePeinture) SurEtapePeinture(this, 0, continuer);
    if (continuer) {
        if (!FPeintureSuspendue) PeindreGrille();
        bool suite = true;
        if (SurEtapePeinture) SurEtapePeinture(this, 2, suite);
    }
    FPeinturesImbriquees = 0;
    // Every pass ends on the window: what feedback was drawn there is gone.
    PresenterSur(*Canvas());
}

}  // namespace vx
