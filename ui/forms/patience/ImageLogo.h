#pragma once
// TImageLogo: a control that shows a picture, at its own size in the
// top-left corner, centred with Center, or stretched over the whole
// control with Stretch. The picture is either its own (SetPicture: a
// window's logo) or one of the program's resources read through the image
// cache, which keeps it (Charger). No picture: nothing drawn. It has no
// window: it paints on its parent.

#include <memory>

#include "foundation/core/Types.h"
#include "ui/window/Graphic.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TImageLogo : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    bool Stretch() const { return FStretch; }
    void SetStretch(bool AValeur);
    bool Center() const { return FCenter; }
    void SetCenter(bool AValeur);
    // What the control shows, its own or the cache's; nil for nothing.
    const TGraphic* Picture() const { return FPicture; }
    // A picture the control owns from now on.
    void SetPicture(std::unique_ptr<TGraphic> APicture);
    // The cached picture of that name; False (no picture) when the program
    // has none. The control keeps the name.
    bool Charger(StringView ANom);
    const String& NomImage() const { return FNom; }
    // The control takes the picture's size.
    void AjusterAImage();

protected:
    void Paint() override;

private:
    void Montrer(const TGraphic* APicture);

    std::unique_ptr<TGraphic> FPropre;
    const TGraphic* FPicture = nullptr;
    String FNom;
    bool FStretch = false;
    bool FCenter = false;
};

}  // namespace vx
