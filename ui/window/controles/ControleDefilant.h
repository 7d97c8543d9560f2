#pragma once
// TScrollingWinControl: a windowed control whose children scroll, with two
// bars of its own. Each bar has a Range (the extent of the content, in
// pixels) and a Position; a bar shows when Visible and its Range exceeds
// the client extent, and then takes SM_CXVSCROLL (SM_CYHSCROLL) pixels of
// the frame area. Moving a bar moves the children by the difference, as
// scrolling does; a bar moved by the user first goes through
// WM_VSCROLL/WM_HSCROLL, whose handler may change it.
//
// Positions are whole 32-bit numbers; the message's WParam has only 16
// bits for one: SB_THUMBTRACK (while the thumb is dragged) or
// SB_THUMBPOSITION (a move done) in the low word, the position's low 16
// bits in the high word, for older readers. The handler reads the
// whole position from the bar, as the platform's GetScrollInfo gives it
// (PositionMessage); a handler that wants another one sets it
// (SetPosition) or, below 65536, writes it in the high word.
//
//   void TMaBoite::Dispatch(TMessage& M) {
//       if (M.Msg == WM_VSCROLL && (M.WParam & 0xFFFF) == SB_THUMBTRACK) {
//           const int p = PositionMessage(M);         // 100000, not 34464
//           VertScrollBar().SetPosition(p - p % 20);  // whole rows only
//           return;
//       }
//       TScrollingWinControl::Dispatch(M);
//   }

#include <QScrollBar>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

inline constexpr WPARAM SB_THUMBPOSITION = 4;
inline constexpr WPARAM SB_THUMBTRACK = 5;

// A bar as the platform's GetScrollInfo describes it.
struct TScrollInfo {
    int nMin = 0;
    int nMax = 0;       // the content's last position: Range − 1 (0 when empty)
    int nPage = 0;      // the client extent: positions go up to nMax − nPage + 1
    int nPos = 0;       // the Position
    int nTrackPos = 0;  // where the native bar's thumb stands (nPos when not shown)
};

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
    // The bar's state; False (AInfo untouched) before the window is made.
    bool GetScrollInfo(TScrollBarKind AKind, TScrollInfo& AInfo) const;
    // The whole position a WM_HSCROLL / WM_VSCROLL names: where its bar's
    // thumb stands when the high word holds that position's low 16 bits,
    // else the high word itself (a message sent by code, or a position
    // a handler wrote on its way).
    int PositionMessage(const TMessage& AMessage) const;
    void Dispatch(TMessage& AMessage) override;
    // The ranges, positions and steps are lengths of the content: scaled
    // with it.
    void ChangeScale(int AM, int AD) override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    // The two native bars, hidden, as children of AWidget: for a class that
    // makes its window itself (a form) rather than through CreerWidget.
    void AjouterBarresNatives(QWidget* AWidget);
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
    // The user moved a native bar: AMsg with ACode, and the position's low
    // 16 bits in the high word.
    void BarreDeplacee(std::uint32_t AMsg, WPARAM ACode, int AValeur);
    const QScrollBar* BarreNative(TScrollBarKind AKind) const;

    TControlScrollBar FHorz{*this, sbHorizontal};
    TControlScrollBar FVert{*this, sbVertical};
    QScrollBar* FBarreHorz = nullptr;  // children of the window
    QScrollBar* FBarreVert = nullptr;
    bool FMiseAJour = false;
};

}  // namespace vx
