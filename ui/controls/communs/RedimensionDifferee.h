#pragma once
// TRedimensionDifferee: the post-resize timer of a windowed control. Each
// size change restarts window timer 1 (1 ms) of the control, so a burst of
// changes ends in one post-resize, when the loop turns after it. The
// control keeps its own rules (none while loading, what happens when it
// shows) and its own DoPostResize; this holds the timer.
//
//   case WM_SIZE:   ...; FRedimension.Relancer(); return;
//   case WM_TIMER:  if (FRedimension.Echeance(AMessage)) { DoPostResize(); return; }
//   case CM_VISIBLECHANGED: if (Visible() && FRedimension.Solder()) DoPostResize();

#include <cstdint>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TRedimensionDifferee {
public:
    static constexpr std::uintptr_t kIdMinuterie = 1;

    explicit TRedimensionDifferee(TWinControl& AControle) : FControle(AControle) {}
    ~TRedimensionDifferee() { Arreter(); }
    TRedimensionDifferee(const TRedimensionDifferee&) = delete;
    TRedimensionDifferee& operator=(const TRedimensionDifferee&) = delete;

    // Stops the pending timer and starts it again when the control has a
    // window (without one, nothing is pending afterwards).
    void Relancer();
    // Stops the timer; nothing is pending afterwards.
    void Arreter();
    // A WM_TIMER of the post-resize timer: stops it and says so; any other
    // message is left to the control.
    bool Echeance(const TMessage& AMessage);
    // Stops a pending timer and says whether one was: the post-resize is
    // then due at once.
    bool Solder();
    bool EnAttente() const { return FMinuterie != 0; }

private:
    TWinControl& FControle;
    std::uintptr_t FMinuterie = 0;
};

}  // namespace vx
