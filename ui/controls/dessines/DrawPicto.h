#pragma once
// TDrawPictoClass: the drawn controls that show a pictogram, either a PNG
// strip of six state images side by side (TDrawButton cuts it, TDrawImage
// shows it whole) or icon-font glyphs (a normal one and one for the
// pressed looks). The pictogram's size is kept in 96-DPI pixels; the
// descendants scale it to the screen and to the host's zoom.
//
// Glyphs start cleared, so that a descendant's constructor may give one:
// Initialiser runs after every constructor and does not clear them again.

#include <memory>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TDrawPictoClass : public TDrawControl {
public:
    using TDrawControl::TDrawControl;

    // Sizes the control and its pictogram AHeight high and AWidth wide
    // (AHeight when 0), then repaints.
    void SetTaillePicto(int AHeight, int AWidth = 0);
    // One glyph of the icon font, in the canvas's font colour.
    void SetCaractereOrnafont(TypeCodeChar ACode, int AHeight, int AWidth = 0);
    void SetInfoChar(const TypeInfoChar& AGlyphe, int AHeight, int AWidth = 0);
    // AGlypheEnfonce is shown in the pressed and latched looks.
    void SetInfosChar(const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce, int AHeight,
                      int AWidth = 0);
    // A six-state strip of the program's resources, at its own size: the
    // pictogram is one state wide. Clears both glyphs. A resource the
    // program lacks gives the error picture, 16 pixels high; a resource
    // that is no picture raises and leaves the pictogram unchanged.
    void SetImageRessource(StringView AName);

    const TVXPngImage* Image() const { return FImage.get(); }
    const TypeInfoChar& Glyphe() const { return FGlyphe; }
    const TypeInfoChar& GlypheEnfonce() const { return FGlypheEnfonce; }
    int LargeurPicto() const { return FLargeurPicto; }
    int HauteurPicto() const { return FHauteurPicto; }

protected:
    void Finaliser() override;
    // A picture with something to draw.
    bool AvecImage() const { return FImage && !FImage->Empty(); }
    // Called when FImage was replaced: what was made from the old picture
    // goes.
    virtual void ImageChangee() {}

    std::unique_ptr<TVXPngImage> FImage;
    TypeInfoChar FGlyphe;
    TypeInfoChar FGlypheEnfonce;
    // In 96-DPI pixels.
    int FLargeurPicto = 0;
    int FHauteurPicto = 0;
};

}  // namespace vx
