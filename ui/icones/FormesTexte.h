#pragma once
// Short codes and icon-font glyphs inside small coloured shapes (list
// cells, drawn controls): a rectangle, rounded rectangle, diamond, circle,
// triangle, T-shaped card, pentagon, hexagon or octagon, framed or filled.
// Both routines can measure without drawing, and draw anti-aliased or with
// the canvas's plain shapes. The canvas is given back as it was found.
//
// The text is bold, three quarters of the rectangle's height (two thirds
// in a diamond or a triangle), smaller when it must fit, in "Small Fonts"
// below 11 pixels; a text still too wide loses characters from its end,
// down to one. The shape is centred on the text's ink.

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Canvas.h"

namespace vx {

struct TypeResultatForme {
    TRect RectTexte;  // where the text's ink lies
    TRect RectForme;  // the shape's box
    TColor CouleurPlume;
    TColor CouleurRemplissage;
};

// A rectangle or a rounded one is as wide as high while four margins and
// the text's ink fit, wider for a longer text; a circle is as high as wide.
// csInvalid (or any unknown kind) is measured and draws nothing.
TypeResultatForme DessinerForme(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect,
                                const TCtrlColors& ACouleurs, StringView ATexte,
                                TypeSurface ASurface, TypePerimetre APerimetre, bool AMesureSeule,
                                bool AGdiPlus);

// The descriptor's glyph as the shape's text, in the face "Ornafont"; a
// glyph with a badge is drawn by the glyph routines in a square over the
// text's place, its badge on the shape's fill colour.
TypeResultatForme DessinerFormeOrnafont(TCanvas& ACanvas, const TRect& ARect,
                                        const TypeInfoChar& AInfo, TypeCharShape AForme,
                                        const TCtrlColors& ACouleurs, TypeSurface ASurface,
                                        TypePerimetre APerimetre, bool AMesureSeule, bool AGdiPlus);

// AN points on the circle whose diameter is ARect's width, centred at
// (Left + width div 2, Top + width div 2), the first at AAngleDepart
// (radians, clockwise on the screen), and a closing copy of the first.
void PointsPolygoneRegulier(TPointArr& APoints, const TRect& ARect, int AN, double AAngleDepart);

}  // namespace vx
