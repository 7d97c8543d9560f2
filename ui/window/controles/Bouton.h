#pragma once
// TButton: a push button that paints itself. A click gives its form the
// button's ModalResult (when not mrNone), which ends a modal form; Return
// clicks the form's Default button and Escape its Cancel button.

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    bool Default = false;
    bool Cancel = false;
    int ModalResult = 0;

    void Click() override;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Paint() override;
    void KeyPress(Char& AKey) override;
};

}  // namespace vx
