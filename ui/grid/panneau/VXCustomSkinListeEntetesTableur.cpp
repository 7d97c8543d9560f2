// The spreadsheet mode's headers, painted by the panel left of and above
// its grid: the corner, the row numbers and the column letters, a 2-pixel
// bar marking the rows and columns that hold selected cells.

#include <algorithm>
#include <set>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr std::int32_t kLargeurMarque = 2;

}  // namespace

// Works in panel coordinates: the strips painted are the room Disposer leaves when it places the
// grid at (RH, CH), so the grid's bounds must be up to date before this runs.
void TVXCustomSkinListe::PeindreEntetesTableur(TCanvas& ACanvas) {
    if (!FModeTableurStatistiques || !FGrille) return;
    TVelmontListe& g = *FGrille;
    // The panel has no border of its own: its frame, painted after, takes
    // the outer edge.
    const std::int32_t bord = 0;
    const std::int32_t ligne = g.ListLineWidth();
    const std::int32_t gauche = g.Left();
    const std::int32_t haut = g.Top();
    const std::int32_t bas = haut + g.Height();
    const std::int32_t droite = gauche + g.Width();
    TListKlxDrawState etatFixe;
    etatFixe.Inclure(gdFixed);
    TListKlxDrawState etatSelection;
    etatSelection.Inclure(gdSelected);
    const TColor fond = GetCouleurEtat(etatFixe);
    const TColor marque = GetCouleurEtat(etatSelection);
    ACanvas.Pen.Color = g.CouleurLignes();
    ACanvas.Pen.Style = psSolid;
    // The copy comes before the colour: assigning the font afterwards would overwrite the
    // fixed-state colour.
    ACanvas.Font = g.Font();
    ACanvas.Font.SetColor(g.CouleurPoliceEtat(etatFixe, g.Font().Color()));
    ACanvas.Brush.Style = bsSolid;

    // Sets the background colour on each call, since barre leaves the brush in the mark's colour.
    // The brush is clear only while the text is written; the next fill needs it solid.
    const auto peindre = [&](const TRect& ARect, const String& ATexte) {
        ACanvas.Brush.Color = fond;
        ACanvas.FillRect(ARect);
        TRect texte = ARect;
        ACanvas.Brush.Style = bsClear;
        ACanvas.DrawText(ATexte, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ACanvas.Brush.Style = bsSolid;
    };
    const auto barre = [&](const TRect& ARect) {
        ACanvas.Brush.Color = marque;
        ACanvas.FillRect(ARect);
    };

    // CellRect answers in grid coordinates, hence the added offset. The corner thus also covers
    // the height of the fixed rows, which get no number; with no row to scroll it ends at the
    // letters.
    const std::int32_t premiere =
        g.TopRow() < g.RowCount() ? haut + g.CellRect(0, g.TopRow(), false).Top : haut;
    ACanvas.Brush.Color = fond;
    ACanvas.FillRect({bord, 0, gauche - bord, premiere - ligne});

    // Sets, because a row with several selected cells must count once and is looked up by index
    // below.
    std::set<std::int32_t> lignes, colonnes;
    for (const TListCoord& c : g.CellulesSelectionnees()) {
        lignes.insert(c.Y);
        colonnes.insert(c.X);
    }
    std::int32_t y = premiere;
    for (std::int32_t r = g.TopRow(); r < g.RowCount() && y < bas; ++r) {
        const std::int32_t h = g.GetRowHeights(r);
        if (h > 0) {
            // The last row is cut at the grid's bottom: with y = 95, h = 20 and bas = 100 its
            // number is centred in 95 to 100.
            const TRect rect{bord, y, gauche - bord, std::min(y + h, bas)};
            peindre(rect, g.NumeroLigneTableur(r));
            if (lignes.contains(r)) barre({gauche - kLargeurMarque, rect.Top, gauche, rect.Bottom});
        }
        y += h + ligne;
    }

    std::int32_t x = gauche;
    // Advances the shared x, so calls must run from left to right.
    const auto colonne = [&](std::int32_t c, bool AMarquable) {
        const std::int32_t w = g.GetColWidths(c);
        if (x < droite && w > 0) {
            const TRect rect{x, bord, std::min(x + w, droite), haut};
            peindre(rect, TVelmontListe::NomColonneTableur(c));
            if (AMarquable && colonnes.contains(c))
                barre({rect.Left, haut - kLargeurMarque, rect.Right, haut});
        }
        x += w + ligne;
    };
    for (std::int32_t c = 0; c < g.FixedCols(); ++c) colonne(c, false);
    // Resumes at LeftCol: with one fixed column and LeftCol at 4, column 4's header directly
    // follows column 0's.
    for (std::int32_t c = g.LeftCol(); c < g.ColCount() && x < droite; ++c) colonne(c, true);
}

}  // namespace vx
