// Scrolling and the current cell: the smallest top-left cell that shows a
// cell whole, scrolling a cell into view, moving the top-left cell (the
// panel hears of it), and moving the current cell and its anchor.

#include <algorithm>

#include "ui/grid/moteur/Intervalles.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// --- Scrolling -------------------------------------------------------------------

TListCoord TVelmontListe::CalcMaxTopLeft(const TListCoord& ACoord, const TypeInfosDessin& AInfo) {
    TListCoord resultat = ACoord;
    // A scrolling range is shown whole while it ends within the client
    // extent plus one line (the rule CalcDrawInfo uses for the last whole
    // column or row): walk back from the cell while that still holds.
    if (ACoord.X >= FFixedCols) {
        std::int32_t reste = AInfo.LargeurClient + AInfo.LargeurLigneCol;
        for (std::int32_t c = ACoord.X; c >= FFixedCols; --c) {
            reste -= GetColWidths(c) + AInfo.LargeurLigneCol;
            if (reste < AInfo.FixeX) {
                break;
            }
            resultat.X = c;
        }
    }
    if (ACoord.Y >= FFixedRows) {
        std::int32_t reste = AInfo.HauteurClient + AInfo.LargeurLigneLig;
        for (std::int32_t r = ACoord.Y; r >= FFixedRows; --r) {
            const std::int32_t h = GetRowHeights(r);
            if (h > 0) {
                reste -= h + AInfo.LargeurLigneLig;
            }
            if (reste < AInfo.FixeY) {
                break;
            }
            resultat.Y = r;
        }
    }
    return resultat;
}

void TVelmontListe::GetNombreVisibles(const TypeInfosDessin& AInfo, std::int32_t& AColonnes,
                                      std::int32_t& ALignes) {
    AColonnes = std::max(AInfo.DerniereColComplete - FTopLeft.X, 1);
    ALignes = std::max(AInfo.DerniereLigComplete - FTopLeft.Y + 1, 1);
}

std::int32_t TVelmontListe::GetNombreColonnesVisibles() {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    return info.DerniereColComplete - FTopLeft.X + 1;
}

void TVelmontListe::ClampInView(const TListCoord& ACoord) {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    TListCoord cellule = ACoord;
    cellule.X = std::max(cellule.X, FFixedCols);
    cellule.Y = std::max(cellule.Y, FFixedRows);
    if (EstDansIntervalle(cellule.X, FTopLeft.X, info.DerniereColComplete) &&
        EstDansIntervalle(cellule.Y, FTopLeft.Y, info.DerniereLigComplete)) {
        return;
    }

    const TListCoord ancien = FTopLeft;
    const TListCoord maximum = CalcMaxTopLeft(ACoord, info);
    Update();
    if (cellule.X < FTopLeft.X) {
        FTopLeft.X = cellule.X;
    } else if (cellule.X > info.DerniereColComplete) {
        FTopLeft.X = maximum.X;
    }
    if (cellule.Y < FTopLeft.Y) {
        FTopLeft.Y = cellule.Y;
    } else if (cellule.Y > info.DerniereLigComplete) {
        FTopLeft.Y = maximum.Y;
    }
    // A cell larger than the client may leave the top-left where it was:
    // nothing moved, nothing to tell.
    if (FTopLeft != ancien) {
        TopLeftMoved(ancien);
    }
}

void TVelmontListe::MoveTopLeft(std::int32_t ALeft, std::int32_t ATop) {
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y) {
        return;
    }
    const TListCoord ancien = FTopLeft;
    FTopLeft = TListCoord{ALeft, ATop};
    TopLeftMoved(ancien);
}

void TVelmontListe::TopLeftMoved(const TListCoord& AOld) {
    // The panel hears of the change after the field changed, so that what
    // it reads from the grid is already the new top-left.
    TopLeftChanging(AOld, FTopLeft);
    Invalidate();
    TopLeftChanged();
}

void TVelmontListe::InitTopLeft() {
    if (EtatContient(csDestroying)) {
        return;
    }
    const TListCoord origine{FFixedCols, FFixedRows};
    if (FTopLeft != origine) {
        FTopLeft = origine;
        FocusCell(FFixedCols, FFixedRows, true);
        TopLeftChanged();
    }
    ReinitialiserRecherche();
}

void TVelmontListe::FocusCell(std::int32_t ACol, std::int32_t ARow, bool AMoveAnchor) {
    if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount) {
        return;
    }
    if (!SelectCell(ACol, ARow)) {
        return;
    }
    FCurrent = TListCoord{ACol, ARow};
    if (AMoveAnchor || !FOptions.Contient(goRangeSelect)) {
        FAnchor = FCurrent;
        if (!FOptions.Contient(goCellSelect)) {
            FAnchor.X = FColCount - 1;
        }
    }
}

void TVelmontListe::LimiterCoord(TListCoord& ACoord, std::int32_t AMinX, std::int32_t AMinY,
                                 std::int32_t AMaxX, std::int32_t AMaxY) {
    if (ACoord.X > AMaxX) {
        ACoord.X = AMaxX;
    } else if (ACoord.X < AMinX) {
        ACoord.X = AMinX;
    }
    if (ACoord.Y > AMaxY) {
        ACoord.Y = AMaxY;
    } else if (ACoord.Y < AMinY) {
        ACoord.Y = AMinY;
    }
}

}  // namespace vx
