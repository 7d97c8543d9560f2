#include "ui/forms/patience/ImageLogo.h"

#include "ui/window/Canvas.h"

namespace vx {

void TImageLogo::SetStretch(bool AValeur) {
    if (AValeur == FStretch) return;
    FStretch = AValeur;
    Invalidate();
}

void TImageLogo::SetPicture(std::unique_ptr<TGraphic> APicture) {
    FPicture = std::move(APicture);
    Invalidate();
}

void TImageLogo::Paint() {
    if (!FPicture || FPicture->Empty() || !Canvas()) return;
    if (FStretch)
        Canvas()->StretchDraw({0, 0, Width(), Height()}, *FPicture);
    else
        Canvas()->Draw(0, 0, *FPicture);
}

}  // namespace vx
