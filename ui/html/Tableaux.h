#pragma once
// The table manager: turns a table's rows and cells into a grid (spans
// expanded into empty slots), decides the column widths from the width
// attributes and the measured content, computes the row heights, places
// every cell and draws cells, caption and grid borders. Owned by the table
// block (FTM), built on its first layout.

#include <unordered_map>
#include <vector>

#include "ui/html/DrawHTML.h"
#include "ui/html/MesuresCellule.h"

namespace vx {

class TTableManager {
public:
    using TypeTableLayout = vx::TypeTableLayout;

    // One slot of the grid: the natural size of its cell, its size after
    // the widths and heights were shared out, and the cell (nullptr for a
    // slot covered by a span).
    struct TypeCellSizes {
        TSizeHtml OrigSize;
        TSizeHtml FinalSize;
        THtmlBlock* Block = nullptr;
    };

    // Builds the grid; it is kept for the table's life.
    explicit TTableManager(THtmlBlock& ATable);

    TRect FLastContextArea;
    std::vector<std::vector<TypeCellSizes>> Cells;
    int MaxCols = 0;
    int MaxRows = 0;
    std::vector<int> ColFixedWidth;
    std::vector<int> ColPerCentWidth;
    std::vector<int> CellWPaddings;
    TypeTableLayout Layout = tlFixed;
    int SizePxColCnt = 0;
    int SizePerCentColCnt = 0;
    int NoSizeDefinedColCnt = 0;
    int ReservedWidth = 0;
    THtmlBlock& Table;
    THtmlDocument* Canvas = nullptr;
    TSizeHtml TableSize;
    int WidthOrigine = 0;
    int WidthFinal = 0;
    TRect CaptionCalcRect;
    std::vector<int> CacheColWidths;
    std::vector<int> CacheRowHeights;
    // Row tops and column lefts, from the table's inner top-left.
    std::vector<int> CacheTops;
    std::vector<int> CacheLefts;
    // The last layout found nothing to show: no cell, or cells of no
    // width. The table then takes no room and the walk goes on.
    bool Vide = false;

    // Measures every cell, shares the widths and heights out and places
    // the cells in R (always a measure). False when the table has no
    // room, no cells, or a row did not fit.
    bool ComputeLayout(const TRect& R, TPosHtml& APos);
    // Paints the caption and the cells laid out by ComputeLayout.
    bool DrawCells(const TRect& R, TPosHtml& APos);
    void AdvanceAfterTable(TPosHtml& APos) const;
    bool WidthChanged(const TRect& R) const { return R.Largeur() != FLastContextArea.Largeur(); }
    // The gap between columns and rows and around the table: the table's
    // border width, at least 1.
    int CellSpacing() const;

private:
    enum class TypeRowFit : std::uint8_t { Fits, Partly, Not };

    void BuildGrid();
    void InsertEmptyCell(int ARow, int ACol);
    TSizeHtml MeasureCell(int ARow, int ACol, int AWidth, bool ALineInfos);
    // The layout of a cell's content in ARect, from the measures kept for
    // the pass when one was taken from the same start (unless AReprise:
    // it runs); with the line records, an aligned cell starts them afresh
    // and ends them with the line still open.
    TMesuresCellule::TResultat MesurerContenu(THtmlBlock& ACellule, const TRect& ARect,
                                              bool ALineInfos, bool AReprise = false);
    TMesuresCellule::TResultat ParcourirContenu(THtmlBlock& ACellule, const TRect& ARect);
    bool Disposer(const TRect& R, TPosHtml& APos);
    // Once the pass is laid out: the cells whose last layout was given
    // from memory are laid out again, down the layouts kept.
    void FinaliserPasse();
    void Finaliser();
    int ColumnWidths(bool AFinal);
    void Shrink();
    void Expand();
    void ClearColspanWidths();
    void RowHeights();
    TypeRowFit TestRowFits(int ATop, int AHeight, const TRect& R) const;
    void PlaceCell(int ARow, int ACol, const TRect& R, int AY0, bool AFits);
    THtmlBlock* Caption() const;

    // The measures of each cell that holds a table, laid out again by every
    // layout of the tables around it, mostly at widths it was laid out at
    // already; and the document's count of layouts (FSequenceTables) when
    // the last layout of this table began and ended.
    std::unordered_map<const THtmlBlock*, TMesuresCellule> Mesures;
    std::uint64_t FDebutDisposition = 0;
    std::uint64_t FFinDisposition = 0;
};

}  // namespace vx
