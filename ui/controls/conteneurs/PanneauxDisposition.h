#pragma once
// Panels that lay their children out themselves: in a flow, or in a grid
// of columns and rows. The window layer aligns by bands only; these two
// place every child by coordinates in their AlignControls.
//
// Flow: the visible children in their order, side by side in the flow's
// direction, wrapping to a new line when the next one does not fit
// (AutoWrap); a line is as thick as its thickest child. Margins count when
// a child aligns with margins.
//
// Grid: columns and rows are absolute (Value pixels), automatic (the
// largest child standing in one cell of them) or a percentage of what the
// others leave (Values relative to the sum of the percentages). Each item
// of ControlCollection puts a control at (Column, Row) over ColumnSpan ×
// RowSpan cells; a child without an item takes the next free cell, row by
// row (a new row or column is added when the grid is full, as ExpandStyle
// says). In its cell a control stretches between the sides it is anchored
// to, stays against the one it is anchored to, or is centred when neither;
// alClient fills the cell.

#include <cstdint>
#include <vector>

#include "ui/window/controles/Panneau.h"

namespace vx {

enum TFlowStyle : std::uint8_t {
    fsLeftRightTopBottom,
    fsRightLeftTopBottom,
    fsLeftRightBottomTop,
    fsRightLeftBottomTop,
    fsTopBottomLeftRight,
    fsBottomTopLeftRight,
    fsTopBottomRightLeft,
    fsBottomTopRightLeft
};

class TCustomFlowPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;

    TFlowStyle FlowStyle() const { return FFlowStyle; }
    void SetFlowStyle(TFlowStyle AStyle);
    bool AutoWrap() const { return FAutoWrap; }
    void SetAutoWrap(bool A);

protected:
    void AlignControls(TControl* AControl, TRect& ARect) override;

private:
    TFlowStyle FFlowStyle = fsLeftRightTopBottom;
    bool FAutoWrap = true;
};

enum TSizeStyle : std::uint8_t { ssAbsolute, ssPercent, ssAuto };
enum TExpandStyle : std::uint8_t { emAddRows, emAddColumns, emFixedSize };

struct TCellItem {
    TSizeStyle SizeStyle = ssPercent;
    double Value = 50;
};

struct TControlItem {
    TControl* Control = nullptr;
    int Column = 0, Row = 0;
    int ColumnSpan = 1, RowSpan = 1;
};

class TCustomGridPanel : public TCustomPanel {
public:
    // Two columns and two rows of 50 %.
    explicit TCustomGridPanel(TComponent* AOwner);

    // After changing the collections, Realign places the children again.
    std::vector<TCellItem> ColumnCollection;
    std::vector<TCellItem> RowCollection;
    std::vector<TControlItem> ControlCollection;
    TExpandStyle ExpandStyle = emAddRows;

    // The item of a control (nullptr when none).
    TControlItem* ItemDe(const TControl* AControl);
    // The sizes of the columns and rows for the client area now.
    std::vector<int> LargeursColonnes() const;
    std::vector<int> HauteursLignes() const;
    // The cell at (AColumn, ARow), in client coordinates; empty outside the grid.
    TRect CellRect(int AColumn, int ARow) const;

protected:
    void AlignControls(TControl* AControl, TRect& ARect) override;

private:
    // The items follow the children: new children get the next free cell,
    // items of children gone are dropped.
    void SynchroniserItems();
    std::vector<int> Tailles(const std::vector<TCellItem>& ACollection, int AEspace,
                             bool AColonnes) const;
};

}  // namespace vx
