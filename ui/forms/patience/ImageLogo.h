#pragma once
// TImageLogo: a control that shows a picture it owns (a window's logo), at
// its own size in the top-left corner, or stretched over the whole control
// with Stretch. It has no window: it paints on its parent.

#include <memory>

#include "ui/window/Graphic.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TImageLogo : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    bool Stretch() const { return FStretch; }
    void SetStretch(bool AValeur);
    const TGraphic* Picture() const { return FPicture.get(); }
    void SetPicture(std::unique_ptr<TGraphic> APicture);

protected:
    void Paint() override;

private:
    std::unique_ptr<TGraphic> FPicture;
    bool FStretch = false;
};

}  // namespace vx
