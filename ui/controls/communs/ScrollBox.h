#pragma once
// TVXScrollBox: the scrolling box of the screens. Each bar shows only
// while its content is larger than the box in its direction; the wheel
// moves the vertical bar by 120 a notch (DefilementMolette, on at first);
// OnPostResize fires once after a burst of size changes (window timer 1,
// 1 ms, restarted by each WM_SIZE; at once when the box shows with the
// timer pending; none while loading); OnHScroll and OnVScroll see the
// scroll code and the whole position of each WM_HSCROLL / WM_VSCROLL
// first, and the position they leave is the one scrolled to. With
// AutoScroll (on at first) the ranges are the children's extent.

#include <cstdint>
#include <functional>

#include "ui/controls/communs/RedimensionDifferee.h"
#include "ui/window/controles/ControleDefilant.h"

namespace vx {

using TScrollEventBoite =
    std::function<void(TControl* ASender, std::uint16_t AScrollCode, int& AScrollPos)>;

class TVXScrollBox : public TScrollingWinControl {
public:
    explicit TVXScrollBox(TComponent* AOwner);

    bool DefilementMolette = true;
    // The bars' ranges follow the children's extent.
    bool AutoScroll = true;
    TScrollEventBoite OnHScroll, OnVScroll;
    TNotifyEvent OnPostResize;

    // Whether the post-resize timer runs.
    bool PostResizeEnAttente() const { return FRedimension.EnAttente(); }
    // Each bar visible exactly while its Range exceeds the box's extent.
    void MettreAJourBarresDefilement();

    void ChangeScale(int AM, int AD) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    virtual void DoPostResize();
    void CreateWnd() override;
    void AdjustClientRect(TRect& ARect) override;
    void AlignControls(TControl* AControl, TRect& ARect) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;

private:
    void CalculerEtendue();
    void Defilement(TMessage& AMessage);

    TRedimensionDifferee FRedimension{*this};
    bool FCalculEtendue = false;
};

}  // namespace vx
