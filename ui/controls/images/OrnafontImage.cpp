#include "ui/controls/images/OrnafontImage.h"

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

inline constexpr TypeCodeChar kGlypheParDefaut = 0xF188;  // the bug

}  // namespace

TVXOrnafontImage::TVXOrnafontImage(TComponent* AOwner)
    : TVXCustomDrawingZone(AOwner),
      FInfoChar(TypeInfoChar::CreateBasic(kGlypheParDefaut, clNone, efsNormal, rNormal)) {}

void TVXOrnafontImage::SetInfoChar(const TypeInfoChar& AInfo) {
    FInfoChar = AInfo;
    Invalidate();
}

void TVXOrnafontImage::SetCaractere(TypeCodeChar ACode, TColor ACouleur) {
    FInfoChar = TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rNormal);
    Invalidate();
}

void TVXOrnafontImage::SetEncadre(bool A) {
    FEncadre = A;
    Invalidate();
}

void TVXOrnafontImage::SetGlyphSize(std::uint16_t ATaille) {
    FGlyphSize = ATaille;
    Invalidate();
}

void TVXOrnafontImage::SetVerticalAlignment(TVerticalAlignment AAlignement) {
    FVerticalAlignment = AAlignement;
    Invalidate();
}

TRect TVXOrnafontImage::BoiteGlyphe() const {
    const TRect client{0, 0, Width(), Height()};
    const int cote = FGlyphSize != 0 ? FGlyphSize : std::min(Width(), Height());
    return AlignerRect(cote, cote, client, taCenter, FVerticalAlignment);
}

void TVXOrnafontImage::Dessiner() {
    TVXCustomDrawingZone::Dessiner();
    TCanvas* canvas = CanvasDessin();
    if (!canvas) return;
    if (FEncadre) {
        canvas->Brush.Color = VXJeuxCouleurs::CouleurFond();
        canvas->Brush.Style = bsSolid;
        canvas->Pen.Color = VXJeuxCouleurs::CouleurBordure();
        canvas->Pen.Style = psSolid;
        canvas->Rectangle({0, 0, Width(), Height()});
    }
    TypeInfoChar copie = FInfoChar;
    if (!Enabled()) copie.PictoState = efsDisabled;
    DessinerInfoChar(*canvas, BoiteGlyphe(), copie, taCenter, vaCenter, clNone);
}

void TVXOrnafontImage::ChangeScale(int AM, int AD) {
    TVXCustomDrawingZone::ChangeScale(AM, AD);
    if (FGlyphSize != 0) FGlyphSize = static_cast<std::uint16_t>(MulDiv(FGlyphSize, AM, AD));
}

}  // namespace vx
