// The grid's geometry: widths and heights (title rows included), the draw
// information for a client size, the cell under a point, cell rectangles,
// the column or row border under the mouse and the width of a cell's
// pictures. Scrolling is in VelmontListeDefilement.cpp.
//
// Every x and y here is in client coordinates. A line follows each column
// (LargeurLigneCol) and each row of height > 0 (LargeurLigneLig); a row of
// height 0 takes no space at all.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/Intervalles.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/FormesTexte.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

// The height of a plain data row at 96 DPI (the panel's usual row size): a
// title row of a heights block still at that height has not been sized by
// anyone.
constexpr std::int32_t kHauteurLigneUsuelle = 22;

}  // namespace

// --- Widths and heights ------------------------------------------------------

std::int32_t TVelmontListe::GetColWidths(std::int32_t ACol) {
    return TailleEtendue(FColWidths, ACol, FColCount, FDefaultColWidth);
}

// Tells whether the title rows take their heights from the title settings or from the heights
// table. One title row with a height of its own is enough to switch all of them to the table, as
// GetRowHeights asks this question for the title rows as a whole.
bool TVelmontListe::TitresAutomatiques() {
    if (FListe != nullptr && FListe->SansCalculHauteursTitres()) {
        return false;
    }
    if (FRowHeights.empty()) {
        // With no heights table, no row has been sized individually.
        return true;
    }
    // A title row given a height of its own (anything but the plain row
    // height a block is created with) keeps it. The default height is
    // already at the grid's resolution: only the usual height's cap is
    // scaled to it, or a title row still at the default would count as
    // sized at any resolution but 96 DPI.
    const std::int32_t plafond = VXDPI::ValeurSelonDPIDonne(kHauteurLigneUsuelle, CurrentPPI());
    // Worked example at 144 DPI: the cap of 22 becomes 33; with a default height of 30 and a text
    // zoom of 1.25, min(33, 30) * 1.25 = 37.5, which lround takes to 38. A title row stored at 38
    // then counts as not sized.
    const std::int32_t attendue = static_cast<std::int32_t>(
        std::lround(std::min(plafond, FDefaultRowHeight) * FRapportZoomTexte));
    // The creation row is counted in FFixedRows but is no title row: 3 fixed rows with
    // AvecCreation make 2 title rows.
    const std::int32_t titres = FFixedRows - (FKlxOptions.Contient(AvecCreation) ? 1 : 0);
    for (std::int32_t r = 0; r < titres && r < NombreEtendues(FRowHeights); ++r) {
        // Row r is stored at index r + 1 of the table, entry 0 not being a row's height. The loop
        // also stops at the table's end, so rows without an entry do not count as sized.
        if (FRowHeights[static_cast<std::size_t>(r) + 1] != attendue) {
            return false;
        }
    }
    return true;
}

std::int32_t TVelmontListe::GetRowHeights(std::int32_t ARow) {
    const bool creation = FKlxOptions.Contient(AvecCreation);
    const std::int32_t titres = FFixedRows - (creation ? 1 : 0);
    // Only title rows, and only while their heights are automatic, go through the special cases
    // below. A title row that matches none of them ends at the table like a data row.
    if (ARow >= 0 && ARow < titres && TitresAutomatiques()) {
        // The title heights are stored without the text zoom, so it is applied here;
        // TitresAutomatiques expects it to be already included in the heights of the table.
        const auto zoome = [this](std::int32_t AHauteur) {
            return static_cast<std::int32_t>(std::lround(AHauteur * FRapportZoomTexte));
        };
        if (titres == 1) {
            return zoome(FHauteurTitre);
        }
        // With column groups, row 0 carries the secondary height and row 1, just above the data or
        // the creation row, the main title height.
        if (titres == 2 && !FGroupesColonnes.empty()) {
            return zoome(ARow == 0 ? FHauteurTitreSecondaire : FHauteurTitre);
        }
        // While a sort is active, the last title row alone gets the title height: with 3 title
        // rows, row 2 does, and rows 0 and 1 fall through to the table.
        if (FListe != nullptr && FListe->NombreTris() > 0 && ARow == titres - 1) {
            return zoome(FHauteurTitre);
        }
    }
    return TailleEtendue(FRowHeights, ARow, FRowCount, FDefaultRowHeight);
}

// --- Draw information ----------------------------------------------------------

void TVelmontListe::CalcLargeursLignes(TypeInfosDessin& AInfo) const {
    // One width serves both the fixed and the scrolling cells: either option is enough to reserve
    // the line everywhere, and only with both off does it drop to 0.
    AInfo.LargeurLigneCol =
        FOptions.Contient(goFixedVertLine) || FOptions.Contient(goVertLine) ? FGridLineWidth : 0;
    AInfo.LargeurLigneLig =
        FOptions.Contient(goFixedHorzLine) || FOptions.Contient(goHorzLine) ? FGridLineWidth : 0;
}

// Besides filling AInfo, this sets the display rectangles of the fixed columns. CalcDrawInfo calls
// it first because the scrolling columns and rows start where the fixed ones end.
void TVelmontListe::CalcFixedInfo(TypeInfosDessin& AInfo, std::int32_t AClientWidth) {
    // A width of 0 stands for the current client width.
    const std::int32_t largeur = AClientWidth == 0 ? ClientWidth() : AClientWidth;
    CalcLargeursLignes(AInfo);

    AInfo.FixeX = 0;
    AInfo.DerniereColVisible = 0;
    for (std::int32_t c = 0; c < FFixedCols; ++c) {
        const std::int32_t w = GetColWidths(c);
        if (TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c)) {
            // The rectangle covers the column without the line that follows it, over the grid's
            // whole height and not just that of its rows.
            colonne->SetDisplayRect(TRect{AInfo.FixeX, 0, AInfo.FixeX + w, Height()});
        }
        if (AInfo.FixeX + w <= largeur) {
            ++AInfo.DerniereColVisible;
        }
        AInfo.FixeX += w + AInfo.LargeurLigneCol;
    }

    AInfo.FixeY = 0;
    // Heights of 22, 0 and 22 with a line of 1 give FixeY = 46: the hidden row adds neither height
    // nor line.
    for (std::int32_t r = 0; r < FFixedRows; ++r) {
        const std::int32_t h = GetRowHeights(r);
        if (h > 0) {
            AInfo.FixeY += h + AInfo.LargeurLigneLig;
        }
    }
    AInfo.FixeYBis = AInfo.FixeY;
    // The extent is one line wider than the client, so that a column still counts as whole when
    // only its trailing line falls outside. With a client of 100 and a line of 1, a column from 60
    // to 100 ends at 101 with its line, which is not beyond the extent.
    AInfo.EtendueX = largeur + AInfo.LargeurLigneCol;
}

void TVelmontListe::CalcDrawInfo(TypeInfosDessin& AInfo) {
    CalcDrawInfo(AInfo, ClientWidth(), ClientHeight());
}

// This call changes more than AInfo: it rewrites the display rectangles that GetColonneSousX
// reads. After a calculation for a size other than the window's, those rectangles describe that
// other size until the next call.
void TVelmontListe::CalcDrawInfo(TypeInfosDessin& AInfo, std::int32_t AWidth,
                                 std::int32_t AHeight) {
    CalcFixedInfo(AInfo, AWidth);
    AInfo.HauteurClient = AHeight;
    AInfo.LargeurClient = AWidth;
    AInfo.GrilleX = AInfo.FixeX;
    // Starts at the first scrolling column and not at an empty value: when not even that one fits,
    // it is still the one named here. FinColonnesCompletes then stays at 0.
    AInfo.DerniereColComplete = FTopLeft.X;
    AInfo.FinColonnesCompletes = 0;
    AInfo.FinLignesCompletes = 0;

    // Columns scrolled out of view, and those past the last one drawn, get
    // an empty display rectangle: a point can only ever fall in a column
    // that is shown (GetColonneSousX).
    const auto effacer = [this](std::int32_t ADebut, std::int32_t AFin) {
        for (std::int32_t c = std::max(ADebut, 0); c < AFin; ++c) {
            if (TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c)) {
                colonne->SetDisplayRect(TRect{});
            }
        }
    };
    effacer(FFixedCols, std::min(FTopLeft.X, FColCount));

    // Example with no fixed column, a client of 100, a line of 1 and three columns of 40: the ends
    // are 41, 82 and 123. The extent being 101, column 2 is cut; the last whole column is 1, the
    // last visible one 2, FinColonnesCompletes 82 and GrilleX 100.
    std::int32_t c = FTopLeft.X;
    for (; c < FColCount; ++c) {
        const std::int32_t w = GetColWidths(c);
        if (TAbstractInfoColonne* colonne = FColonnesVisibles->Items(c)) {
            // Set before the test for a cut, so the cut column has a rectangle too, at its full
            // width and thus running past the client's edge.
            colonne->SetDisplayRect(TRect{AInfo.GrilleX, 0, AInfo.GrilleX + w, Height()});
        }
        const std::int32_t suivant = AInfo.GrilleX + w + AInfo.LargeurLigneCol;
        if (suivant > AInfo.EtendueX) {
            if (AInfo.EtendueX - AInfo.GrilleX > AInfo.LargeurLigneLig) {
                AInfo.DerniereColVisible = c;
            }
            AInfo.GrilleX = AWidth;
            // Steps past the cut column before leaving, or the erasure after the loop would empty
            // the rectangle it has just been given.
            ++c;
            break;
        }
        AInfo.GrilleX = suivant;
        AInfo.DerniereColComplete = c;
        AInfo.DerniereColVisible = c;
        AInfo.FinColonnesCompletes = suivant;
    }
    effacer(c, FColCount);

    AInfo.GrilleY = AInfo.FixeY;
    AInfo.DerniereLigComplete = FTopLeft.Y;
    // Rows follow the same scheme. With FixeY at 23, a client height of 100, a line of 1 and rows
    // of 22, the bottoms are 46, 69, 92 and 115; the last is beyond 101, so FinLignesCompletes is
    // 92 and GrilleY is brought back to 100.
    for (std::int32_t r = FTopLeft.Y; r < FRowCount; ++r) {
        const std::int32_t h = GetRowHeights(r);
        if (h > 0) {
            AInfo.GrilleY += h + AInfo.LargeurLigneLig;
        }
        if (AInfo.GrilleY > AHeight + AInfo.LargeurLigneLig) {
            AInfo.GrilleY = AHeight;
            break;
        }
        // A row of height 0 leaves GrilleY where it was but still becomes the last complete row,
        // so this index may name a row that shows nothing.
        AInfo.DerniereLigComplete = r;
        AInfo.FinLignesCompletes = AInfo.GrilleY;
    }
}

// --- Points and rectangles -----------------------------------------------------

TListCoord TVelmontListe::CalcCoordFromPoint(std::int32_t X, std::int32_t Y) {
    // Recomputes everything, display rectangles included. A caller that already has up-to-date
    // draw information should use the other overload.
    TypeInfosDessin info;
    CalcDrawInfo(info);
    return CalcCoordFromPoint(X, Y, info);
}

TListCoord TVelmontListe::CalcCoordFromPoint(std::int32_t X, std::int32_t Y,
                                             const TypeInfosDessin& AInfo) {
    // This value is returned for a point outside the client area as well as for one past the last
    // column or row; a point must hit both a column and a row to give a cell.
    constexpr TListCoord aucune{-1, -1};
    if (X < 0 || Y < 0 || X > AInfo.LargeurClient || Y > AInfo.HauteurClient) {
        return aucune;
    }

    std::int32_t colonne = -1;
    {
        // The fixed part is walked from column 0 and the scrolling part from the first column
        // shown, since the columns between the two take no space on screen.
        const bool fixe = X < AInfo.FixeX;
        std::int32_t x = fixe ? 0 : AInfo.FixeX;
        const std::int32_t fin = fixe ? FFixedCols : FColCount;
        for (std::int32_t c = fixe ? 0 : FTopLeft.X; c < fin; ++c) {
            // The line belongs to the column on its left: with a fixed column of 30 and a line of
            // 1, FixeX is 31 and X = 30, on the line itself, still gives column 0.
            x += GetColWidths(c) + AInfo.LargeurLigneCol;
            if (X < x) {
                colonne = c;
                break;
            }
        }
    }

    std::int32_t ligne = -1;
    {
        const bool fixe = Y < AInfo.FixeY;
        std::int32_t y = fixe ? 0 : AInfo.FixeY;
        const std::int32_t fin = fixe ? FFixedRows : FRowCount;
        for (std::int32_t r = fixe ? 0 : FTopLeft.Y; r < fin; ++r) {
            const std::int32_t h = GetRowHeights(r);
            // Skipped so that a hidden row is never the answer and its line is not added, which
            // would shift each row below it.
            if (h <= 0) {
                continue;
            }
            y += h + AInfo.LargeurLigneLig;
            if (Y < y) {
                ligne = r;
                break;
            }
        }
    }

    if (colonne < 0 || ligne < 0) {
        return aucune;
    }
    return TListCoord{colonne, ligne};
}

std::int32_t TVelmontListe::PositionColonne(std::int32_t ACol, bool AClip,
                                            const TypeInfosDessin& AInfo) {
    // A scrolled-out column has no position and gives 0. That is also the true position of a
    // column standing at the left edge, so callers have to tell the two apart.
    if (ACol >= FFixedCols && ACol < FTopLeft.X) {
        return 0;
    }
    const bool fixe = ACol < FFixedCols;
    std::int32_t x = fixe ? 0 : AInfo.FixeX;
    for (std::int32_t c = fixe ? 0 : FTopLeft.X; c < ACol; ++c) {
        x += GetColWidths(c) + AInfo.LargeurLigneCol;
        // When clipping, a column that starts past the extent counts as not shown. BoxRect uses
        // this to find out whether anything of the next column is visible.
        if (AClip && x > AInfo.EtendueX) {
            return 0;
        }
    }
    return x;
}

std::int32_t TVelmontListe::PositionLigne(std::int32_t ARow, bool AClip,
                                          const TypeInfosDessin& AInfo) {
    // Same convention as PositionColonne: 0 for a row scrolled out of view or, when clipping,
    // starting below the client area.
    if (ARow >= FFixedRows && ARow < FTopLeft.Y) {
        return 0;
    }
    const bool fixe = ARow < FFixedRows;
    std::int32_t y = fixe ? 0 : AInfo.FixeY;
    for (std::int32_t r = fixe ? 0 : FTopLeft.Y; r < ARow; ++r) {
        const std::int32_t h = GetRowHeights(r);
        if (h <= 0) {
            continue;
        }
        y += h + AInfo.LargeurLigneLig;
        if (AClip && y > AInfo.HauteurClient) {
            return 0;
        }
    }
    return y;
}

// Both ends of the range are included. The draw information is computed before any early return,
// so even an empty result has refreshed the columns' display rectangles.
TRect TVelmontListe::BoxRect(std::int32_t ALeft, std::int32_t ATop, std::int32_t ARight,
                             std::int32_t ABottom, bool AIncludeLines, bool AClip) {
    TypeInfosDessin info;
    CalcDrawInfo(info);

    if (ARight < ALeft || ABottom < ATop) {
        return TRect{};
    }
    // One past the last whole column or row is let through because it may be the cut one. If
    // column 1 is the last whole one, column 2 can still give a rectangle and column 3 cannot.
    if (AClip && (ALeft > info.DerniereColComplete + 1 || ATop > info.DerniereLigComplete + 1)) {
        return TRect{};
    }

    // Columns: a range that starts among the scrolled-out columns starts at
    // the first one shown. When clipping, one that ends past the last whole
    // column ends at the one cut by the client's edge (or at the last whole
    // one when nothing of the next is shown); without clipping the range
    // keeps its own right end, wherever it lies.
    if (ALeft >= FFixedCols && ALeft < FTopLeft.X) {
        if (ARight < FTopLeft.X) {
            return TRect{};
        }
        ALeft = FTopLeft.X;
    }
    if (AClip && ARight > info.DerniereColComplete) {
        ARight = info.DerniereColComplete + 1 < FColCount ? info.DerniereColComplete + 1
                                                          : info.DerniereColComplete;
        if (PositionColonne(ARight, AClip, info) == 0) {
            ARight = info.DerniereColComplete;
        }
    }

    // The rows follow the rules given above for the columns, with the bottom edge in the role of
    // the right one.
    if (ATop >= FFixedRows && ATop < FTopLeft.Y) {
        if (ABottom < FTopLeft.Y) {
            return TRect{};
        }
        ATop = FTopLeft.Y;
    }
    if (AClip && ABottom > info.DerniereLigComplete) {
        ABottom = info.DerniereLigComplete + 1 < FRowCount ? info.DerniereLigComplete + 1
                                                           : info.DerniereLigComplete;
        if (PositionLigne(ABottom, AClip, info) == 0) {
            ABottom = info.DerniereLigComplete;
        }
    }

    TRect r;
    r.Left = PositionColonne(ALeft, AClip, info);
    const std::int32_t xDroite = PositionColonne(ARight, AClip, info);
    // A zero right position falls back on the width of the first column. When ARight is the first
    // column shown and stands at x = 0, ALeft is by now that same column, so both branches give
    // the same result.
    r.Right = xDroite == 0 ? r.Left + GetColWidths(ALeft) : xDroite + GetColWidths(ARight);
    r.Top = PositionLigne(ATop, AClip, info);
    const std::int32_t yBas = PositionLigne(ABottom, AClip, info);
    r.Bottom = yBas == 0 ? r.Top + GetRowHeights(ATop) : yBas + GetRowHeights(ABottom);
    // The lines are added before clipping, so that they too are cut at the client's edge.
    if (AIncludeLines) {
        r.Right += info.LargeurLigneCol;
        r.Bottom += info.LargeurLigneLig;
    }
    if (AClip) {
        r.Bottom = std::min(r.Bottom, info.HauteurClient);
        r.Right = std::min(r.Right, info.LargeurClient);
    }
    return r;
}

TRect TVelmontListe::CellRect(std::int32_t ACol, std::int32_t ARow, bool AClip) {
    // The trailing lines are left out. Without AClip, a cell cut by the edge keeps its full size.
    return BoxRect(ACol, ARow, ACol, ARow, false, AClip);
}

TRect TVelmontListe::CellRectEcran(std::int32_t ACol, std::int32_t ARow, bool AClip) {
    // A cell that is not shown gives an empty rectangle, which is shifted like any other: test it
    // by its size, not by comparing it with TRect{}.
    TRect r = CellRect(ACol, ARow, AClip);
    const TPoint origine = ClientOrigin();
    r.Left += origine.X;
    r.Right += origine.X;
    r.Top += origine.Y;
    r.Bottom += origine.Y;
    return r;
}

// --- Columns under the mouse ---------------------------------------------------

std::int32_t TVelmontListe::XFinColonnes(const TypeInfosDessin& AInfo) {
    // The cut column is counted at its full width, so the result may lie past the client's edge:
    // three columns of 40 with a line of 1 and no fixed column give 123 in a client of 100.
    std::int32_t x = AInfo.FixeX;
    const std::int32_t fin = std::min(FColCount - 1, AInfo.DerniereColComplete + 1);
    for (std::int32_t c = FTopLeft.X; c <= fin; ++c) {
        x += GetColWidths(c) + AInfo.LargeurLigneCol;
    }
    return x;
}

// Depends on the rectangles left by the last CalcDrawInfo and recomputes nothing, so that call
// must come first after a scroll or a change of width.
TAbstractInfoColonne* TVelmontListe::GetColonneSousX(std::int32_t X) {
    for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        const TRect& r = colonne->DisplayRect();
        // Both edges are included, which gives the first pixel of the line to the column on its
        // left. With no line, neighbours share an edge, and the one that comes first in the list
        // wins. The width test leaves out columns not shown, whose empty rectangle would otherwise
        // match X = 0.
        if (r.Right > r.Left && r.Left <= X && X <= r.Right) {
            return colonne;
        }
    }
    return nullptr;
}

std::int32_t TVelmontListe::HauteurTitres(const TypeInfosDessin& AInfo) {
    // The line under the last title row is not part of the titles. With a title row and a creation
    // row of 22 and a line of 1, FixeY is 46: 45 after this step, then 22 once the creation row
    // and its line are taken off.
    std::int32_t bas = AInfo.FixeY - AInfo.LargeurLigneLig;
    if (FKlxOptions.Contient(AvecCreation) && FFixedRows > 0) {
        // FixeY holds the creation row and its line only when it is shown.
        const std::int32_t h = GetRowHeights(FFixedRows - 1);
        if (h > 0) {
            bas -= h + AInfo.LargeurLigneLig;
        }
    }
    return bas;
}

// AInfo must come in already filled: only its client size is refreshed here, not its fixed edges,
// extent or line widths. ASizingPos and ASizingOfs are written only when a border is found, so
// they mean nothing while AState is kGridNormal.
void TVelmontListe::CalcSizingState(std::int32_t X, std::int32_t Y, std::uint8_t& AState,
                                    std::int32_t& AIndex, std::int32_t& ASizingPos,
                                    std::int32_t& ASizingOfs, TypeInfosDessin& AInfo) {
    AState = kGridNormal;
    AIndex = -1;
    TListOptions options = FOptions;
    if (EtatContient(csDesigning)) {
        // At design time columns can be sized whatever the grid's own options; the change is made
        // on a local copy.
        options.Inclure(goColSizing);
    }
    if (!options.Contient(goRowSizing) && !options.Contient(goColSizing)) {
        return;
    }
    AInfo.HauteurClient = ClientHeight();
    AInfo.LargeurClient = ClientWidth();

    const std::int32_t basTitres = HauteurTitres(AInfo);
    if (options.Contient(goColSizing) && X > 0 && X < AInfo.EtendueX && Y >= 0 && Y < basTitres) {
        // The grab zone of a border is at least 10 pixels wide, centred on
        // a thin line.
        const std::int32_t l = AInfo.LargeurLigneCol;
        // With a line of 1 the margin is 4 and the zone 10, so a border at 40 is caught from 36 to
        // 46. From a line of 10 on, the zone is the line itself.
        const std::int32_t marge = l > 9 ? 0 : (10 - l) / 2;
        const std::int32_t zone = std::max(l, 10);
        const bool defilantes = X > AInfo.FixeX;
        std::int32_t x = defilantes ? AInfo.FixeX : 0;
        const std::int32_t fin = defilantes ? FColCount : FTopLeft.X;
        for (std::int32_t c = defilantes ? FTopLeft.X : 0; c < fin; ++c) {
            x += GetColWidths(c);
            std::int32_t position = -1;
            if (x > AInfo.EtendueX) {
                // The column is cut by the client's edge: its border is
                // that edge.
                if (EstDansIntervalle(X, AInfo.EtendueX - marge, AInfo.EtendueX)) {
                    position = AInfo.LargeurClient;
                }
            } else if (EstDansIntervalle(X, x - marge, x - marge + zone)) {
                position = x;
            }
            if (position >= 0) {
                // The first border found settles the matter. If the list refuses, the search stops
                // with the state still normal, and no neighbouring column whose zone overlaps is
                // tried instead.
                bool accepte = true;
                if (FListe != nullptr) {
                    FListe->DoAutoriserChangerTailleColonne(c, accepte);
                }
                if (accepte) {
                    AState = kGridColSizing;
                    AIndex = c;
                    ASizingPos = position;
                    // The distance from mouse to border, positive when the mouse is on the left: a
                    // press at 38 for a border at 40 gives 2. Adding it to the mouse's position
                    // gives back the border's.
                    ASizingOfs = position - X;
                }
                return;
            }
            // Nothing of the columns after a cut one is on screen, so they have no border to grab.
            if (x > AInfo.EtendueX) {
                return;
            }
            x += l;
        }
        return;
    }

    // Rows are sized from the fixed columns, below the titles. The walk starts at the first
    // scrolling row, so no border of a fixed row is offered.
    if (options.Contient(goRowSizing) && Y > basTitres && X < AInfo.FixeX) {
        const std::int32_t l = AInfo.LargeurLigneLig;
        const std::int32_t zone = std::max(l, 7);
        const std::int32_t marge = l < 7 ? (7 - AInfo.LargeurLigneCol) / 2 : 0;
        std::int32_t y = AInfo.FixeY;
        for (std::int32_t r = FTopLeft.Y; r < FRowCount; ++r) {
            const std::int32_t h = GetRowHeights(r);
            y += h;
            // Unlike a column, a row cut by the client's edge cannot be sized: its border is off
            // screen and the edge does not stand in for it.
            if (y > AInfo.HauteurClient) {
                return;
            }
            if (EstDansIntervalle(Y, y - marge, y - marge + zone)) {
                AState = kGridRowSizing;
                AIndex = r;
                ASizingPos = y;
                ASizingOfs = y - Y;
                return;
            }
            // A row of height 0 is still tested, at the y reached so far, but adds no line, in
            // keeping with the positions given by PositionLigne.
            if (h > 0) {
                y += l;
            }
        }
    }
}

// --- Cell contents -------------------------------------------------------------

std::int32_t TVelmontListe::LargeurElementsCellule(const TypeInfosCell& AInfosCell) {
    const TRect& zone = AInfosCell.FCellRect;
    // An element of a kind not handled below counts as a whole cell width, so its room is
    // overestimated rather than forgotten.
    const std::int32_t repli = zone.Largeur();
    TCanvas* canvas = GetCanvasDessin();
    const int ppi = CurrentPPI();
    // Shapes are squares of the content's height less a pixel above and
    // below.
    const std::int32_t cote = std::max(zone.Hauteur() - 2 * VXDPI::ValeurSelonDPIDonne(1, ppi), 0);

    std::int32_t total = 0;
    std::int32_t nombre = 0;
    const auto ajouter = [&](const TElementInfo& AElement) {
        switch (AElement.FKind) {
            case pkEmpty:
                // Leaves the lambda and not just the switch, so an empty element is not counted
                // and brings no gap.
                return;
            case pkOrna:
                total += DessinerSuperposition(*canvas, zone, AElement.FInfoChar).Largeur();
                break;
            case pkShapeEF:
                total += cote;
                break;
            case pkShapeTxt: {
                // Measured by the shape routine itself: a rectangle, plain or
                // rounded, grows past the square for a longer text, up to the
                // cell's width; any other shape stays within the square.
                const TShapeInfos& forme = AElement.FInfoShape;
                const bool allongeable = forme.FShape == csRect || forme.FShape == csRoundRect;
                const TRect place{zone.Left, zone.Top, allongeable ? zone.Right : zone.Left + cote,
                                  zone.Top + cote};
                total += DessinerForme(*canvas, forme.FShape, place, forme.FColors, forme.FText,
                                       forme.FSurface, forme.FPerimetre, true, false)
                             .RectForme.Largeur();
                break;
            }
            case pkPng:
                // A missing image adds no width but is still counted, as is a null control below,
                // so its gap is added if anything else in the cell has a width.
                if (const TGraphic* image = GetImageRessource(AElement.FText)) {
                    total += image->Width();
                }
                break;
            case pkDrawCtrl:
                if (AElement.FDrawCtrl != nullptr) {
                    total += AElement.FDrawCtrl->GetWidth();
                }
                break;
            default:
                total += repli;
                break;
        }
        ++nombre;
    };
    ajouter(AInfosCell.FSingleElementInfo);
    for (const TElementInfos* liste :
         {&AInfosCell.FLeftElementInfos, &AInfosCell.FCenterElementInfos,
          &AInfosCell.FRightElementInfos}) {
        for (const TElementInfo& element : *liste) {
            ajouter(element);
        }
    }
    // Each counted element brings a gap of 3 and the cell a margin of 4, both scaled: two shapes
    // of 20 at 96 DPI give 40 + 6 + 4 = 50. A cell where nothing has a width gives 0, without any
    // margin.
    if (total > 0) {
        total += nombre * VXDPI::ValeurSelonDPIDonne(3, ppi) + VXDPI::ValeurSelonDPIDonne(4, ppi);
    }
    return total;
}

// --- The mouse's last press ------------------------------------------------------

void TVelmontListe::ReinitialiserPointSouris() {
    // The pair -1, -1 means that no press is remembered, and SansDeplacementSouris then answers
    // false.
    FPointSouris = TPoint{-1, -1};
}

bool TVelmontListe::SansDeplacementSouris(std::int32_t X, std::int32_t Y) {
    // Both coordinates must be -1 for the point to count as absent; a single -1 is an ordinary
    // position just outside the client area.
    if (FPointSouris.X == -1 && FPointSouris.Y == -1) {
        return false;
    }
    const int ppi = CurrentPPI();
    // The system's double-click distances at the grid's DPI are the limits, on each side of the
    // press and not included: with a limit of 4, a move of 3 still counts as none and a move of 4
    // does not. Both axes must pass.
    return std::abs(X - FPointSouris.X) < GetSystemMetricsForDpi(SM_CXDOUBLECLK, ppi) &&
           std::abs(Y - FPointSouris.Y) < GetSystemMetricsForDpi(SM_CYDOUBLECLK, ppi);
}

}  // namespace vx
