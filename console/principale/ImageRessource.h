#pragma once
// TImageRessource: a picture of the program's resources (read through the
// image cache, which keeps it), shown at its own size in the top-left
// corner, centred, or stretched over the control. No picture: nothing
// drawn. It has no window: it paints on its parent.

#include "foundation/core/Types.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TGraphic;

class TImageRessource : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    // The cached picture of that name; False (no picture) when the program
    // has none.
    bool Charger(StringView ANom);
    const TGraphic* Image() const { return FImage; }
    void SetImage(const TGraphic* AImage);
    const String& NomImage() const { return FNom; }
    void SetStretch(bool AValeur);
    bool Stretch() const { return FStretch; }
    void SetCenter(bool AValeur);
    // The control takes the picture's size.
    void AjusterAImage();

protected:
    void Paint() override;

private:
    const TGraphic* FImage = nullptr;
    String FNom;
    bool FStretch = false;
    bool FCenter = false;
};

}  // namespace vx
