#pragma once
// A skinned form as the console's screens are made: embedded in a
// showcase, it paints its own title band (ATitre) in its skin's dark colour
// and, when given, a legend in the client area, inside its thin frame.

#include "ui/controls/skin/SkinData.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TFicheHabilleeVitrine : public TVXSkinForm {
public:
    TFicheHabilleeVitrine(TComponent* AOwner, const String& ATitre, const String& ALegende);

protected:
    void PaintWindow(TCanvas& ACanvas) override;

private:
    TVXSkinData* FSkin;  // owned by the form
};

}  // namespace vx
