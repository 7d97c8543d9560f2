#pragma once
// The small records the drawing routines exchange (control colours, shape
// descriptions, the state of a check glyph) and the helpers that place and
// fit a picture in a rectangle.

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TGraphic;

struct TSize {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment : std::uint8_t { vaTop, vaBottom, vaCenter };

// The colours of a control-like area: its text, its client area, its frame.
struct TCtrlColors {
    TColor FFontColor;
    TColor FClientColor;
    TColor FBorderColor;

    static constexpr TCtrlColors CreateMulti(TColor AFont, TColor AClient, TColor ABorder) {
        return {AFont, AClient, ABorder};
    }
    static constexpr TCtrlColors CreateOne(TColor ACouleur) {
        return {ACouleur, ACouleur, ACouleur};
    }
    friend constexpr bool operator==(const TCtrlColors&, const TCtrlColors&) = default;
};

enum TypeCharShape : std::uint8_t {
    csInvalid,
    csRect,
    csFixedRect,
    csRoundRect,
    csLosange,
    csCircle,
    csTriangle,
    csFicheT,
    csPentagon,
    csHexagon,
    csOctogon
};
enum TypeSurface : std::uint8_t { sEncadree, sRemplie };
enum TypePerimetre : std::uint8_t { pLisere, pSans };

struct TShapeInfos {
    TypeCharShape FShape = csInvalid;
    TCtrlColors FColors;
    TypeSurface FSurface = sEncadree;
    TypePerimetre FPerimetre = pLisere;
    String FText;
    String FHint;

    bool Initialized() const { return FShape != csInvalid; }
};

using TPointArr = std::vector<TPoint>;

// The state of a check box, radio button or toggle glyph. Rond is set by
// the glyph routines themselves (radio buttons and switches are round).
struct TypeEtatCase {
    bool Coche = false;
    bool Partiel = false;
    bool Actif = true;
    bool Survol = false;
    bool Rond = false;
    friend constexpr bool operator==(const TypeEtatCase&, const TypeEtatCase&) = default;
};

// A rectangle of the given size placed in ARect. Centring moves both edges
// inward by half the difference (so 10 in 15 gives 11 wide); vertical
// centring keeps the height asked.
TRect AlignerRect(int ALargeur, int AHauteur, const TRect& ARect, TAlignment AHorizontal,
                  TVerticalAlignment AVertical);
// Where a picture goes fitted into ARect (shrunk keeping its proportions,
// never enlarged) and aligned. False, with the empty rectangle (left, top,
// left, bottom), when there is no picture or ARect is empty.
bool CalculerRectAjuste(const TRect& ARect, const TGraphic* AGraphic, TAlignment AHorizontal,
                        TVerticalAlignment AVertical, TRect& ARectImage);
// Draws the picture fitted and aligned: unscaled when it fits, stretched
// otherwise. Returns the rectangle used.
TRect DessinerGraphicAjuste(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AGraphic,
                            TAlignment AHorizontal, TVerticalAlignment AVertical);

constexpr bool EstImpair(int AValeur) {
    return AValeur % 2 != 0;
}
constexpr bool EstPair(int AValeur) {
    return !EstImpair(AValeur);
}
// The size made odd (or even) by one step up when AAgrandir, else down; a
// size already so is kept. Glyphs use it to have a centre pixel.
constexpr int TailleImpaire(int ATaille, bool AAgrandir) {
    return EstImpair(ATaille) ? ATaille : ATaille + (AAgrandir ? 1 : -1);
}
constexpr int TaillePaire(int ATaille, bool AAgrandir) {
    return EstPair(ATaille) ? ATaille : ATaille + (AAgrandir ? 1 : -1);
}

}  // namespace vx
