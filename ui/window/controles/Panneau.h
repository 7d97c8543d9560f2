#pragma once
// TCustomPanel / TPanel: a plain area of its colour holding other
// controls, its caption centred.

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);

protected:
    void Paint() override;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

}  // namespace vx
