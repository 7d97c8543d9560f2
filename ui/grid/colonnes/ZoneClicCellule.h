#pragma once
// TCellZoneClick: an invisible clickable zone of a grid cell or of the
// panel's fixed bottom rows. It is a class of its own so that the lists'
// zones are told apart from other transparent zones (lookups and removals
// by class).

#include "ui/controls/dessines/DrawControls.h"

namespace vx {

class TCellZoneClick : public TTransparentZoneClick {
public:
    using TTransparentZoneClick::TTransparentZoneClick;
};

}  // namespace vx
