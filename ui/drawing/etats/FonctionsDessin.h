#pragma once
// Translucent fills, the plain check box and radio button glyphs, and the
// triangles, block arrows and list ticks drawn with the canvas's own
// polygons, rectangles and ellipses.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"

namespace vx {

// The pen and brush colours and styles of a canvas (not the pen width).
struct TypeEtatCanvas {
    TColor CouleurPlume;
    TColor CouleurPinceau;
    TBrushStyle StylePinceau;
    TPenStyle StylePlume;
};

enum TypeTick : std::uint8_t { tkSquare, tkCircle, tkBar, tkDash, tkArrow };
enum TypeFormeCanvas : std::uint8_t { fcRectangle, fcEllipse };

void SauverEtatCanvas(const TCanvas& ACanvas, TypeEtatCanvas& AEtat);
void RestaurerEtatCanvas(TCanvas& ACanvas, const TypeEtatCanvas& AEtat);

// The colour blended at a constant alpha over ARect (nothing when ARect is
// empty, not even the frame), then framed unless AFrame is clNone.
void RemplirRectAlpha(TCanvas& ACanvas, std::uint8_t AAlpha, const TRect& ARect, TColor AFrame,
                      TColor ACouleur);
// Red (index 0) or green (1) at alpha 80, without frame.
void RemplirRectCouleurIndexee(TCanvas& ACanvas, const TRect& ARect, int AIndex);
// Sets the colours that are not clNone and a solid pen, then draws the shape.
TRect DessinerFormeCanvas(TCanvas& ACanvas, int X, int Y, int ALargeur, int AHauteur,
                          TypeFormeCanvas AForme, TColor APlume, TColor APinceau);
TRect DessinerCaseACocherGDI(TCanvas& ACanvas, int X, int Y, int ATaille, TypeEtatCase AEtat);
TRect DessinerBoutonRadioGDI(TCanvas& ACanvas, int X, int Y, int ATaille, TypeEtatCase AEtat);
// Kinds: 0 left, 1 right, 2 up, 3 down, 4 bottom-right corner; any other
// kind draws nothing and returns an empty rectangle.
TRect DessinerTriangle(TCanvas& ACanvas, int X, int Y, int ATaille, int AGenre, TColor APlume,
                       TColor APinceau);
// Directions: 0 left, 1 right, 2 up, 3 down. Returns the arrow's box.
TRect DessinerFlecheBloc(TCanvas& ACanvas, int X, int Y, int ATaille, int ADirection, TColor APlume,
                         TColor APinceau);
TRect DrawTick(TCanvas& ACanvas, int X, int Y, int ATaille, TypeTick AGenre, TColor APlume,
               TColor APinceau);

}  // namespace vx
