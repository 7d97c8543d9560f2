#pragma once
// TVXOrnafontImage: a drawing zone that shows one icon-font glyph, centred
// horizontally in a square box (GlyphSize, or as large as the zone allows)
// aligned vertically as asked, optionally framed. A disabled image draws
// its glyph in the disabled state.

#include <cstdint>

#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TVXOrnafontImage : public TVXCustomDrawingZone {
public:
    // The bug glyph, no colour of its own.
    explicit TVXOrnafontImage(TComponent* AOwner);

    const TypeInfoChar& InfoChar() const { return FInfoChar; }
    void SetInfoChar(const TypeInfoChar& AInfo);
    // A plain glyph of that code and colour.
    void SetCaractere(TypeCodeChar ACode, TColor ACouleur);
    bool Encadre() const { return FEncadre; }
    void SetEncadre(bool A);
    // 0: as large as the zone allows.
    std::uint16_t GlyphSize() const { return FGlyphSize; }
    void SetGlyphSize(std::uint16_t ATaille);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment AAlignement);
    // The box the glyph is drawn in for the zone's size now.
    TRect BoiteGlyphe() const;

    // A fixed glyph size scales with the control.
    void ChangeScale(int AM, int AD) override;

protected:
    void Dessiner() override;

private:
    TypeInfoChar FInfoChar;
    bool FEncadre = false;
    std::uint16_t FGlyphSize = 0;
    TVerticalAlignment FVerticalAlignment = vaCenter;
};

}  // namespace vx
