#pragma once
// TScrollingWinControl: a windowed control whose children scroll, with two
// bars of its own. Each bar has a Range (the extent of the content, in
// pixels) and a Position; a bar shows when Visible and its Range exceeds
// the client extent, and then takes SM_CXVSCROLL (SM_CYHSCROLL) pixels of
// the frame area. Moving a bar moves the children by the difference, as
// scrolling does; a bar moved by the user first goes through
// WM_VSCROLL/WM_HSCROLL (WParam: SB_THUMBPOSITION in the low word, the
// 16-bit position in the high word), whose handler may change it.

#include <QScrollBar>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

inline constexpr WPARAM SB_THUMBPOSITION = 4;

enum TScrollBarKind : std::uint8_t { sbHorizontal, sbVertical };

class TScrollingWinControl;

class TControlScrollBar {
public:
    TControlScrollBar(TScrollingWinControl& AControle, TScrollBarKind AKind)
        : FControle(AControle), FKind(AKind) {}

    TScrollBarKind Kind() const { return FKind; }
    int Range() const { return FRange; }
    void SetRange(int ARange);
    int Position() const { return FPosition; }
    // Clamped to [0, Range − client extent].
    void SetPosition(int APosition);
    bool Visible() const { return FVisible; }
    void SetVisible(bool AVisible);
    int Margin = 0;
    int Increment = 8;
    // Shown now (Visible and a Range larger than the client extent).
    bool IsScrollBarVisible() const { return FMontree; }
    int PositionMax() const;

private:
    friend class TScrollingWinControl;
    TScrollingWinControl& FControle;
    TScrollBarKind FKind;
    int FRange = 0;
    int FPosition = 0;
    bool FVisible = true;
    bool FMontree = false;
};

class TScrollingWinControl : public TWinControl {
public:
    explicit TScrollingWinControl(TComponent* AOwner);

    TControlScrollBar& HorzScrollBar() { return FHorz; }
    TControlScrollBar& VertScrollBar() { return FVert; }
    bool UseWheelForScrolling = true;
    // Scrolls so that the control (a descendant) is inside the client
    // area, with the bars' margins around it.
    void ScrollInView(TControl* AControl);
    void Dispatch(TMessage& AMessage) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    // The native bars live in the window: placed when it is made, forgotten when it goes.
    void CreateWnd() override;
    void DestroyWnd() override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    // The aligned children take their bands in the scrolled content, not
    // in the visible part: the rectangle starts at minus the positions and
    // spans the ranges.
    void AdjustClientRect(TRect& ARect) override;
    void BoundsChanged() override;

private:
    friend class TControlScrollBar;
    // Which bars show, the frame that follows, the positions clamped, the
    // native bars placed.
    void MettreAJourBarres();
    void Defiler(int ADx, int ADy);
    void PlacerBarresNatives();

    TControlScrollBar FHorz{*this, sbHorizontal};
    TControlScrollBar FVert{*this, sbVertical};
    QScrollBar* FBarreHorz = nullptr;  // children of the window
    QScrollBar* FBarreVert = nullptr;
    bool FMiseAJour = false;
};

}  // namespace vx
