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

}  // namespace vx::bench
