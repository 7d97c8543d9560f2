#pragma once
// TDrawImage: a drawn control that only shows its pictogram: the whole
// picture, unscaled, at its position (a strip shows all its states), or
// its glyph centred in its bounds. It takes no mouse capture, so a press
// on it goes no further than a plain press on its host.
//
//   auto image = CreerPossede<TDrawImage>(hote, canvas, alterne, false, crDefault);
//   image->SetImageRessource(u"ImageEtats");  // asks one state's width

#include "ui/controls/dessines/DrawPicto.h"

namespace vx {

class TDrawImage : public TDrawPictoClass {
public:
    using TDrawPictoClass::TDrawPictoClass;

    void Dessiner() override;
    // The pictogram's width, scaled to the skin font and zoomed.
    int MesurerLargeurNaturelle() override;
    // A picture's height scaled and zoomed; a glyph's FHeight zoomed; else 0.
    int GetHeight() override;
    bool CaptureSouris() override { return false; }
};

}  // namespace vx
