#pragma once
// What the list panel's benchmarks paint with: every window of a control's
// tree, so that a frame is the panel with its bands, bars, buttons and grid.

#include "ui/window/controles/ControleFenetre.h"

namespace vx::bench {

// Every shown window of AControle's tree, AControle first.
template <class F>
void PourChaqueFenetre(TWinControl& AControle, F&& AFaire) {
    AFaire(AControle);
    for (int i = 0; i < AControle.ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(AControle.Controls(i)); w && w->Visible())
            PourChaqueFenetre(*w, AFaire);
}

// What waits to be painted, in every window of AControle's tree.
inline void PeindreAttente(TWinControl& AControle) {
    PourChaqueFenetre(AControle, [](TWinControl& w) { w.PeindreSurface(); });
}
// Every window of the tree invalidated, then painted.
inline void PeindreTout(TWinControl& AControle) {
    PourChaqueFenetre(AControle, [](TWinControl& w) { w.Invalidate(); });
    PeindreAttente(AControle);
}

}  // namespace vx::bench
