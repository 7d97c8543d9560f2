#pragma once
// TVXTrackBar: the skinned track bar: the platform's slider in the skin
// font, its size the skin's default.

#include "ui/window/controles/BarreCurseur.h"

namespace vx {

class TVXTrackBar : public TTrackBar {
public:
    explicit TVXTrackBar(TComponent* AOwner);
};

}  // namespace vx
