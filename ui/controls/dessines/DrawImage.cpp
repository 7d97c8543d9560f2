/*
 * Paints a pictogram and measures it: a non-empty picture comes before the glyph in both the
 * drawing and the height, and with neither nothing is painted.
 */
#include "ui/controls/dessines/DrawImage.h"

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/icones/DessinOrnafont.h"

namespace vx {

void TDrawImage::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    if (AvecImage()) {
        const TPoint p = GetPosition();
        canvas->Draw(p.X, p.Y, *FImage);
    } else if (FGlyphe.Initialized()) {
        // The enabled state shows in the glyph's font colour; a picture is drawn the same in
        // either state.
        canvas->Font.SetColor(CouleurPolice(GetEnabled()));
        DessinerInfoChar(*canvas, GetBoundsRect(), FGlyphe, taCenter, vaCenter,
                         canvas->Brush.Color);
    }
}

int TDrawImage::MesurerLargeurNaturelle() {
    return Zoomer(VXDPI::ValeurSelonHauteurPolice(FLargeurPicto));
}

int TDrawImage::GetHeight() {
    if (AvecImage()) return VXDPI::ValeurSelonHauteurPolice(Zoomer(FImage->Height()));
    if (FGlyphe.Initialized()) return Zoomer(FHeight);
    return 0;
}

}  // namespace vx
