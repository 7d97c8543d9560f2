#pragma once
// The splitter of split areas and the separator line.
//
// TVXSplitter keeps a fixed thickness of 8 pixels across its alignment,
// resizes the control it is aligned against while it is dragged (at once:
// ResizeStyle rsUpdate) and paints a two-line grip, dark while the mouse is
// over it. TVXLineSep is a two-pixel engraved line, horizontal or vertical,
// that no scaling or alignment thickens.

#include <cstdint>

#include "ui/window/controles/Controle.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

// How a dragged splitter shows the new size: by moving a line, or by
// resizing at once.
enum TResizeStyle : std::uint8_t { rsNone, rsLine, rsUpdate, rsPattern };

class TVXSplitter : public TGraphicControl {
public:
    // Aligned left, 3 pixels wide until aligned.
    explicit TVXSplitter(TComponent* AOwner);

    TResizeStyle ResizeStyle = rsUpdate;
    // The smallest size the resized control is given.
    int MinSize = 30;

    // The thickness follows the alignment: the cursor says which way the
    // bar goes, and its thickness across is 8.
    void RequestAlign() override;
    void Dispatch(TMessage& AMessage) override;
    // The colour the grip is drawn in now: dark with the mouse over the splitter.
    TColor CouleurPoignee() const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

private:
    // The sibling aligned on the same side whose edge touches the splitter.
    TControl* ControleRedimensionne() const;

    TControl* FRedimensionne = nullptr;
    TPoint FDepart;  // the pointer at the press, screen coordinates
    int FTailleDepart = 0;
};

enum TBevelShape : std::uint8_t { bsTopLine, bsLeftLine };

class TVXLineSep : public TGraphicControl {
public:
    explicit TVXLineSep(TComponent* AOwner);

    bool Vertical() const { return FVertical; }
    // True: a left line 2 pixels wide; False: a top line 2 pixels high.
    void SetVertical(bool AVertical);
    TBevelShape Shape() const { return FShape; }

protected:
    void Paint() override;
    // Brings the thickness back to 2 after any resizing.
    void Resize() override;

private:
    bool FVertical = false;
    TBevelShape FShape = bsTopLine;
};

}  // namespace vx
