#pragma once
// TVXPageControl: the page control of the screens, its tabs 20 pixels
// high at 96 DPI and scaled with the control; a window made again keeps
// that height.

#include "ui/window/controles/Onglets.h"

namespace vx {

class TVXPageControl : public TPageControl {
public:
    explicit TVXPageControl(TComponent* AOwner);

    // The tabs' height kept for the window, at the control's resolution.
    int HauteurOnglets() const { return FHauteurOnglets; }
    void ChangeScale(int AM, int AD) override;

protected:
    void CreateWnd() override;

private:
    int FHauteurOnglets = 20;
};

}  // namespace vx
