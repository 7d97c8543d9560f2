// The list panel's spreadsheet mode under the mouse: clicks on the corner,
// the column letters and the row numbers turned into cell selections, the
// drag over them, and the hover of the headers.
//
// Headers are addressed as FCelluleSurvolee holds them: (C, 0) for the
// letters of grid column C, (0, R) for the number of grid row R, (-2, -2)
// for the corner; any other point over the grid is the grid cell there.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

constexpr TListCoord kAucune{-1, -1};
constexpr TListCoord kCoin{-2, -2};
constexpr std::uint8_t kAlphaSurvol = 30;

// The screen shows the hourglass while a header selection is made, the
// former cursor coming back however the step ends.
class TSablier {
public:
    TSablier() : FAvant(Screen::GetCursor()) { Screen::SetCursor(crHourGlass); }
    ~TSablier() { Screen::SetCursor(FAvant); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;

private:
    TCursor FAvant;
};

// The letters' range from the anchor column to ACol, and nothing else: the
// cells of a row or Ctrl selection made before go, as do the columns left
// out of the range.
void SelectionnerColonnesDepuis(TVelmontListe& AGrille, std::int32_t AAncre, std::int32_t ACol) {
    AGrille.SetCellulesSelectionnees({});
    // A column still marked would keep its mark without its cells.
    AGrille.EffacerSelectionColonnes();
    AGrille.SelectionnerBlocColonnes(AAncre, ACol);
}

// The top of the first scrollable row shown, in the grid's coordinates.
std::int32_t HautPremiereLigne(TVelmontListe& AGrille) {
    if (AGrille.TopRow() >= AGrille.RowCount()) return 0;
    return AGrille.CellRect(0, AGrille.TopRow(), false).Top;
}

}  // namespace

bool TVXCustomSkinListe::EstDansCoinTableur(std::int32_t X, std::int32_t Y) const {
    TVelmontListe& g = *FGrille;
    return X < g.Left() && Y < g.Top() + HautPremiereLigne(g);
}

TListCoord TVXCustomSkinListe::CelluleTableurEn(std::int32_t X, std::int32_t Y) const {
    TVelmontListe& g = *FGrille;
    const std::int32_t x = X - g.Left();
    const std::int32_t y = Y - g.Top();
    if (y < 0 && x >= 0) {
        const std::int32_t c = g.CalcCoordFromPoint(x, 0).X;
        return c < 0 ? kAucune : TListCoord{c, 0};
    }
    if (x < 0 && y >= 0) {
        const std::int32_t r = g.CalcCoordFromPoint(0, y).Y;
        return r < g.FixedRows() ? kAucune : TListCoord{0, r};
    }
    if (x < 0 || y < 0) return kAucune;
    return g.CalcCoordFromPoint(x, y);
}

TRect TVXCustomSkinListe::RectCelluleTableur(TListCoord ACellule, std::int32_t X,
                                             std::int32_t Y) const {
    TVelmontListe& g = *FGrille;
    if (ACellule == kCoin) return {0, 0, g.Left(), g.Top() + HautPremiereLigne(g)};
    if (ACellule == kAucune) return {};
    const std::int32_t x = X - g.Left();
    const std::int32_t y = Y - g.Top();
    if (y < 0 && x >= 0) {
        const TRect r = g.CellRect(ACellule.X, 0, false);
        return {g.Left() + r.Left, 0, g.Left() + std::min(r.Right, g.Width()), g.Top()};
    }
    if (x < 0 && y >= 0) {
        const TRect r = g.CellRect(0, ACellule.Y, false);
        return {0, g.Top() + r.Top, g.Left(), g.Top() + std::min(r.Bottom, g.Height())};
    }
    TRect r = g.CellRect(ACellule.X, ACellule.Y, false);
    r.Left += g.Left();
    r.Right += g.Left();
    r.Top += g.Top();
    r.Bottom += g.Top();
    return r;
}

// --- Presses ---------------------------------------------------------------------

bool TVXCustomSkinListe::MouseDownTableur(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    if (!FModeTableurStatistiques) return false;
    TVelmontListe& g = *FGrille;
    if (EstDansCoinTableur(X, Y)) {
        TSablier sablier;
        SelectionnerTout();
        return true;
    }
    const TListCoord cellule = CelluleTableurEn(X, Y);
    if (cellule == kAucune) return false;
    if (Y < g.Top()) {
        FAncreTableur = cellule;
        FAncreSurLigne = false;
        TSablier sablier;
        SelectionnerColonneEntete(AShift, cellule.X);
        return true;
    }
    if (X < g.Left()) {
        FAncreTableur = cellule;
        FAncreSurLigne = true;
        TSablier sablier;
        SelectionnerLigneEntete(AShift, cellule.Y);
        return true;
    }
    return false;
}

void TVXCustomSkinListe::SelectionnerColonneEntete(TShiftState AShift, std::int32_t ACol) {
    TVelmontListe& g = *FGrille;
    TTableInfoColonneOrdonnee& visibles = g.ColonnesVisibles();
    if ((AShift & ssCtrl) != 0) {
        const TAbstractInfoColonne* colonne = visibles.Items(ACol);
        g.DefinirSelectionColonne(ACol, !(colonne && colonne->Selected));
        NotifierChangementSelection();
        return;
    }
    if ((AShift & ssShift) != 0) {
        for (std::int32_t i = 0; i < visibles.Count(); ++i) {
            const TAbstractInfoColonne* colonne = visibles.Items(i);
            if (colonne && colonne->Selected) {
                SelectionnerColonnesDepuis(g, i, ACol);
                return;
            }
        }
    }
    g.SelectionnerUniquementColonne(ACol);
}

void TVXCustomSkinListe::SelectionnerLigneEntete(TShiftState AShift, std::int32_t ARow) {
    TVelmontListe& g = *FGrille;
    const std::int32_t derniere = g.ColCount() - 1;
    const auto& cellules = g.CellulesSelectionnees();
    if ((AShift & ssCtrl) != 0) {
        TVelmontListe::TGridCellsSelection selection = cellules;
        if (selection.Contains({0, ARow})) {
            std::erase_if(selection, [ARow](const TListCoord& C) { return C.Y == ARow; });
        } else {
            for (std::int32_t c = 0; c <= derniere; ++c)
                if (!selection.Contains({c, ARow}) && g.PeutSelectionnerCellule({c, ARow}, true))
                    selection.push_back({c, ARow});
        }
        g.SetCellulesSelectionnees(selection);
        NotifierChangementSelection();
        return;
    }
    if ((AShift & ssShift) != 0 && !cellules.empty()) {
        g.SelectionnerBlocCellules({0, cellules.front().Y}, {derniere, ARow});
        return;
    }
    g.SelectionnerBlocCellules({0, ARow}, {derniere, ARow});
}

void TVXCustomSkinListe::MouseUpTableur() {
    FGrille->TerminerSelectionEntetes();
}

void TVXCustomSkinListe::OublierSurvolTableur() {
    FAncreTableur = kAucune;
    FCelluleSurvolee = kAucune;
    EffacerSurlignageTableur();
}

// --- Hover and drag --------------------------------------------------------------

bool TVXCustomSkinListe::SurvolTableur(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    if (!FModeTableurStatistiques) return false;
    TVelmontListe& g = *FGrille;
    const bool gauche = (AShift & ssLeft) != 0;
    if (!gauche && EstDansCoinTableur(X, Y)) {
        if (FCelluleSurvolee != kCoin) {
            g.EffacerRetourVisuel();
            SurlignerTableur(RectCelluleTableur(kCoin, X, Y));
        }
        FCelluleSurvolee = kCoin;
        return true;
    }
    const TListCoord cellule = CelluleTableurEn(X, Y);
    if (cellule == kAucune || cellule == FCelluleSurvolee) return false;
    if (gauche) {
        g.DebuterSelectionEntetes();
        NotifierSelectionTableur(true);
        TSablier sablier;
        if (FAncreTableur != kAucune) {
            if (FAncreSurLigne) {
                g.SelectionnerBlocCellules({0, FAncreTableur.Y}, {g.ColCount() - 1, cellule.Y});
            } else {
                SelectionnerColonnesDepuis(g, FAncreTableur.X, cellule.X);
            }
        }
    } else {
        g.EffacerRetourVisuel();
        const TRect r = RectCelluleTableur(cellule, X, Y);
        if (X >= g.Left() && Y >= g.Top()) {
            // A cell: on the grid's window, wiped with the grid's own hover.
            EffacerSurlignageTableur();
            const TColor focus = GetCouleurFocus();
            RemplirRectAlpha(
                *g.GetCanvasControle(), kAlphaSurvol,
                {r.Left - g.Left(), r.Top - g.Top(), r.Right - g.Left(), r.Bottom - g.Top()}, focus,
                focus);
            g.MarquerSuperpositions();
        } else {
            SurlignerTableur(r);
        }
    }
    FCelluleSurvolee = cellule;
    return true;
}

void TVXCustomSkinListe::SurlignerTableur(const TRect& ARect) {
    EffacerSurlignageTableur();
    if (ARect.EstVide() || !HandleAllocated()) return;
    // The window's image counts its frame; the rectangle is the client's.
    const TRect r{ARect.Left + Cadre().Left, ARect.Top + Cadre().Top, ARect.Right + Cadre().Left,
                  ARect.Bottom + Cadre().Top};
    const TColor focus = GetCouleurFocus();
    RemplirRectAlpha(CanvasFenetre(), kAlphaSurvol, r, focus, focus);
    FRectSurvolTableur = ARect;
}

void TVXCustomSkinListe::EffacerSurlignageTableur() {
    if (FRectSurvolTableur.EstVide()) return;
    const TRect r = FRectSurvolTableur;
    FRectSurvolTableur = {};
    if (HandleAllocated()) InvalidateRect(&r);
}

}  // namespace vx
