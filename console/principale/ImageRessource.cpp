/*
 * Shows a picture found by resource name: loading and the setters store state and invalidate, and
 * Paint works out the target rectangle from the current size.
 */
#include "console/principale/ImageRessource.h"

#include "ui/drawing/images/CacheImages.h"
#include "ui/window/Canvas.h"
#include "ui/window/Graphic.h"

namespace vx {

// On failure the previous picture is dropped too, while FNom keeps the requested name.
bool TImageRessource::Charger(StringView ANom) {
    FNom = String(ANom);
    const TGraphic* image = nullptr;
    if (!FNom.empty()) {
        try {
            image = GetImageRessource(FNom);
        } catch (const std::exception&) {
            // A picture the program does not have leaves the place empty.
            image = nullptr;
        }
    }
    SetImage(image);
    return FImage != nullptr;
}

// Only the pointer is kept, so the picture must outlive its display here.
void TImageRessource::SetImage(const TGraphic* AImage) {
    FImage = AImage;
    Invalidate();
}

void TImageRessource::SetStretch(bool AValeur) {
    if (AValeur == FStretch) return;
    FStretch = AValeur;
    Invalidate();
}

void TImageRessource::SetCenter(bool AValeur) {
    if (AValeur == FCenter) return;
    FCenter = AValeur;
    Invalidate();
}

void TImageRessource::AjusterAImage() {
    if (FImage && !FImage->Empty()) SetBounds(Left(), Top(), FImage->Width(), FImage->Height());
}

void TImageRessource::Paint() {
    if (!FImage || FImage->Empty() || !Canvas()) return;
    TRect cible{0, 0, FImage->Width(), FImage->Height()};
    // Stretching wins over centring and ignores proportions.
    if (FStretch) {
        cible = {0, 0, Width(), Height()};
    } else if (FCenter) {
        // Width 100 with a 40-wide picture gives x = 30; a 140-wide one gives -20, overflowing
        // both sides equally.
        const int x = (Width() - FImage->Width()) / 2;
        const int y = (Height() - FImage->Height()) / 2;
        cible = {x, y, x + FImage->Width(), y + FImage->Height()};
    }
    FImage->Dessiner(*Canvas(), cible, 255);
}

}  // namespace vx
