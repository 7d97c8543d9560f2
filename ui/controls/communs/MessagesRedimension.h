#pragma once
// The post-resize's share of a control's Dispatch, for the controls that
// keep the usual rules (the frame, the scroll box, the skinned form):
//
//   if (TraiterRedimension(FRedimension, *this, AMessage,
//                          [&] { TBase::Dispatch(AMessage); },
//                          [&] { DoPostResize(); }))
//       return;
//
// A WM_SIZE goes to ABase (the base class's Dispatch), then restarts the
// timer unless the control is loading or has no window; the timer's
// WM_TIMER stops it and runs APostResize. True when the message was one of
// those and is done with; any other is left to the caller. A control with
// rules of its own at a size change (the skinned panel's pre-resize) calls
// Relancer and Echeance itself.

#include "ui/controls/communs/RedimensionDifferee.h"

namespace vx {

template <class FBase, class FPostResize>
bool TraiterRedimension(TRedimensionDifferee& ARedimension, const TWinControl& AControle,
                        TMessage& AMessage, FBase&& ABase, FPostResize&& APostResize) {
    if (AMessage.Msg == WM_SIZE) {
        ABase();
        if (!AControle.EtatContient(csLoading) && AControle.HandleAllocated())
            ARedimension.Relancer();
        return true;
    }
    if (!ARedimension.Echeance(AMessage)) return false;
    APostResize();
    return true;
}

}  // namespace vx
