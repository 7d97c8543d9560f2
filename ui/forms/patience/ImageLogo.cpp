/*
 * Keeps one pointer to the picture on show and paints from it, whether the picture belongs to the
 * control or to the image cache. SetPicture and Charger both end in Montrer, which replaces that
 * pointer and asks for a repaint.
 */
#include "ui/forms/patience/ImageLogo.h"

#include "ui/drawing/images/CacheImages.h"
#include "ui/window/Canvas.h"

namespace vx {

void TImageLogo::SetStretch(bool AValeur) {
    if (AValeur == FStretch) return;
    FStretch = AValeur;
    Invalidate();
}

void TImageLogo::SetCenter(bool AValeur) {
    if (AValeur == FCenter) return;
    FCenter = AValeur;
    Invalidate();
}

void TImageLogo::SetPicture(std::unique_ptr<TGraphic> APicture) {
    // The previous own picture dies here, so FPicture must be replaced by Montrer before anything
    // paints.
    FPropre = std::move(APicture);
    FNom.clear();
    Montrer(FPropre.get());
}

bool TImageLogo::Charger(StringView ANom) {
    const TGraphic* image = nullptr;
    if (!ANom.empty()) {
        try {
            image = GetImageRessource(String(ANom));
        } catch (const std::exception&) {
            // A picture the program does not have leaves the place empty.
            image = nullptr;
        }
    }
    FPropre.reset();
    FNom = String(ANom);
    Montrer(image);
    return FPicture != nullptr;
}

void TImageLogo::Montrer(const TGraphic* APicture) {
    FPicture = APicture;
    Invalidate();
}

void TImageLogo::AjusterAImage() {
    if (FPicture && !FPicture->Empty())
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
}

void TImageLogo::Paint() {
    if (!FPicture || FPicture->Empty() || !Canvas()) return;
    TRect cible{0, 0, FPicture->Width(), FPicture->Height()};
    // Stretch wins over Center when both are set, and the proportions are not kept.
    if (FStretch) {
        cible = {0, 0, Width(), Height()};
    } else if (FCenter) {
        // A picture 80 wide in a control 100 wide gives x = 10; in one 60 wide, x = -10,
        // overflowing equally on both sides.
        const int x = (Width() - FPicture->Width()) / 2;
        const int y = (Height() - FPicture->Height()) / 2;
        cible = {x, y, x + FPicture->Width(), y + FPicture->Height()};
    }
    FPicture->Dessiner(*Canvas(), cible, 255);
}

}  // namespace vx
