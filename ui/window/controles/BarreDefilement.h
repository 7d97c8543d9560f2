#pragma once
// TScrollBar: a scroll bar standing on its own (not a window's bars),
// over a native QScrollBar.
//
// Range: positions go from Min to Max − PageSize + 1 (the thumb stands for
// PageSize of the Max − Min + 1 values; PageSize 0 is a thumb of the bar's
// own size). SetParams sets the three at once and refuses a Max below Min
// or below PageSize; PageSize larger than Max is ignored.
//
// Scrolling: each action on the bar comes as a scroll code through
// DoScroll (OnScroll), which may change the position asked for, then the
// position is taken:
//   arrow or key      scLineUp / scLineDown
//   trough or PgUp/Dn scPageUp / scPageDown
//   Home / End        scTop / scBottom
//   thumb dragged     scTrack at each move
//   wheel notch       scLineUp / scLineDown
//   thumb let go      scPosition, then scEndScroll
//   arrow, trough let go  scEndScroll
// A position that changes calls Change, whose default fires OnChange; a
// derived class that declines the change calls AnnulerChangement from its
// Change, and the bar goes back to where it was, with no OnChange.
//
//   void TMaBarre::Change() {
//       if (!Permis()) { AnnulerChangement(); return; }
//       TScrollBar::Change();
//   }

#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/ControleFenetre.h"

class QScrollBar;

namespace vx {

enum TScrollCode : std::uint8_t {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

using TScrollEvent =
    std::function<void(TControl* ASender, TScrollCode AScrollCode, int& AScrollPos)>;

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);

    TScrollBarKind Kind() const { return FKind; }
    // Turns the bar: a horizontal bar is 121 × 17 at 96 DPI, a vertical one
    // the other way round (the bounds swap).
    void SetKind(TScrollBarKind AKind);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    int PageSize() const { return FPageSize; }
    void SetMin(int AMin) { SetParams(FPosition, AMin, FMax); }
    void SetMax(int AMax) { SetParams(FPosition, FMin, AMax); }
    void SetPosition(int APosition) { SetParams(APosition, FMin, FMax); }
    void SetPageSize(int APageSize);
    // The position is kept inside the range; EInvalidOperation when AMax is
    // below AMin or below PageSize (nothing changes then).
    void SetParams(int APosition, int AMin, int AMax);
    // The highest position: Max − PageSize + 1 (Max with PageSize 0).
    int PositionMax() const;
    int SmallChange = 1;
    int LargeChange = 1;

    TScrollEvent OnScroll;
    TNotifyEvent OnChange;

    // One scroll code as the bar's actions give it (what a press, a drag or
    // a key on the native bar comes to): DoScroll, then the position.
    void Defiler(TScrollCode ACode, int APosition);

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    // The keys of a scroll bar, the same whatever its kind: Left and Up a
    // line up, Right and Down a line down, PgUp/PgDn a page, Home/End.
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    // A wheel notch is a line step (up when turned away from the user),
    // never a thumb move: Qt's own wheel handling would give one.
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    // Fires OnScroll; AScrollPos may be changed by the handler.
    virtual void DoScroll(TScrollCode AScrollCode, int& AScrollPos);
    virtual void Change();
    // From Change: the position goes back to the one before the change.
    void AnnulerChangement();

private:
    QScrollBar* Barre() const;
    // The native bar shows the control's values (no signal of its own).
    void MettreAJourBarre();
    void ChangerPosition(int APosition);

    TScrollBarKind FKind = sbHorizontal;
    int FMin = 0, FMax = 100, FPosition = 0, FPageSize = 0;
    int FPositionAvantChangement = 0;
};

}  // namespace vx
