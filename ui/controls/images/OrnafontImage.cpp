/*
 * Draws one font glyph in a zone, after an optional filled frame. The setters only store a value
 * and call Invalidate; size and state are worked out in Dessiner, which asks BoiteGlyphe for the
 * square, so the glyph follows the zone's current size. ChangeScale touches the stored size itself
 * and must do so before the inherited scaling.
 */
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

// Replaces the whole description, so a state or rotation given earlier through SetInfoChar is
// lost.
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
    // With GlyphSize 0 in a zone of 40 by 24, the side is 24. A fixed size is not limited to the
    // zone: 32 there gives a box taller than it.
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
    // The disabled state goes on a copy, so FInfoChar still holds its own state when the control
    // is enabled again.
    TypeInfoChar copie = FInfoChar;
    if (!Enabled()) copie.PictoState = efsDisabled;
    DessinerInfoChar(*canvas, BoiteGlyphe(), copie, taCenter, vaCenter, clNone);
}

void TVXOrnafontImage::ChangeScale(int AM, int AD) {
    if (AM == AD || AM <= 0 || AD <= 0) return;
    // The glyph size is scaled first: resizing the zone repaints its buffer,
    // and a size scaled after that would leave the old glyph in it.
    const std::uint16_t ancienne = FGlyphSize;
    // MulDiv rounds to the nearest: 10 at 120/96 gives 13. Size 0 stays 0 and goes on following
    // the zone.
    if (FGlyphSize != 0) FGlyphSize = static_cast<std::uint16_t>(MulDiv(FGlyphSize, AM, AD));
    const int largeur = Width(), hauteur = Height();
    TVXCustomDrawingZone::ChangeScale(AM, AD);
    // A zone whose size did not change was not repainted.
    if (FGlyphSize != ancienne && Width() == largeur && Height() == hauteur) Invalidate();
}

}  // namespace vx
