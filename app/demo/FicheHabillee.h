#pragma once
// A skinned form as the console's screens are made: embedded in the
// showcase's band, it paints its own title band in its skin's dark colour
// and its caption text in the client area, inside its thin frame.

#include "ui/controls/skin/SkinData.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TFicheHabilleeVitrine : public TVXSkinForm {
public:
    explicit TFicheHabilleeVitrine(TComponent* AOwner);

protected:
    void PaintWindow(TCanvas& ACanvas) override;

private:
    TVXSkinData* FSkin;  // owned by the form
};

}  // namespace vx
