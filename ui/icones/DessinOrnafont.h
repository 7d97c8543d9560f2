#pragma once
// Drawing and measuring icon-font glyphs: a descriptor's glyph (or its few
// characters) fitted into a zone and aligned, with its badge (a half-size
// glyph or a short text in a corner of the glyph's box, over a rectangle,
// an ellipse or a halo). Every routine gives the canvas back as it found
// it: pen, brush and font, also when drawing fails.
//
// A text of icon characters (any code above $E000) is laid out in the face
// "Ornafont" by its cell; any other text in bold Arial by its ink, so that
// a short text fills the height of its box with its ink, not with its line.

#include <memory>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"

namespace vx {

// The layout of one text or glyph inside an available size.
struct TypeDrawInfo {
    TRect ZoneRect;      // the box it is drawn in, once placed
    TPoint Origin;       // where the ink starts inside the drawn text
    TSize Size;          // the extent (a glyph's cell, a text's ink)
    int FontHeight = 0;  // the canvas font height to draw it with
    String FontName;
    TFontStyles FontStyles;
    String Texte;
};

// True when the characters hold an icon-font code (above $E000).
bool EstTexteOrnafont(StringView AChars);

// Lays the characters out in AW × AH with the canvas font (which it
// changes): the glyph layout for icon characters, the text layout for any
// other text. The characters are reported to the image tracer.
TypeDrawInfo CalculerDrawInfo(TCanvas& ACanvas, StringView AChars, int AW, int AH);

// Draws the descriptor in AZone, aligned; ABadgeBkg is the badge's
// background (clNone: the descriptor's background when it has one, else
// the canvas brush's colour). Returns the glyph's box: as wide as the glyph
// without badge, at least as wide as high with one (the badge at its right
// edge). An empty descriptor draws nothing and returns AZone.
TRect DessinerInfoChar(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo,
                       TAlignment AHorizontal, TVerticalAlignment AVertical, TColor ABadgeBkg);

// The box DessinerInfoChar would give, laid out left and top, without
// drawing anything.
TRect DessinerSuperposition(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo);

// The same drawing from separate values, in the canvas's font colour (no
// text badge). ABkgColor clNone: no background.
TRect DessinerCaracteresOrnafont(TCanvas& ACanvas, const TRect& AZone, StringView AChars,
                                 TAlignment AHorizontal, TVerticalAlignment AVertical,
                                 TypeOrnafontSuperposition ASuperposition,
                                 TypeOrnafontColor ACouleurSuperposition, TypeOrnafontState AEtat,
                                 TVerticalAlignment AAlignementBadge, TColor ABadgeBkg,
                                 TColor ABkgColor);

// The same drawing in the skin's icon colour (the stroke colour, its
// inactive one for a disabled state): the glyphs of a control that has no
// colour of its own to give them. ACouleurFond clNone: no background.
TRect DessinerTexteOrnafont(TCanvas& ACanvas, const TRect& AZone, StringView AGlyphes,
                            TAlignment AAlignH, TVerticalAlignment AAlignV,
                            TypeOrnafontSuperposition ASuperposition,
                            TypeOrnafontColor AGenreCouleur, TVerticalAlignment AAlignBadge,
                            TypeOrnafontState AEtat, TColor ACouleurBadge, TColor ACouleurFond);

// Fits the characters into ATaille.cx × ATaille.cy (in the face "Ornafont",
// bold for a text without icon characters); ATaille becomes their measured
// extent. The canvas font keeps its name and height (not its style). True
// when they fit.
bool AjusterTailleGlyphe(TCanvas& ACanvas, TSize& ATaille, StringView AChars);

// A new bitmap of that size showing the glyph centred, transparent on
// ACouleurTransparente (which is also the badge's background). Menus use
// it for their items' images.
std::unique_ptr<TBitmap> BitmapInfoChar(TSize ATaille, const TypeInfoChar& AInfo,
                                        TColor ACouleurTransparente);

}  // namespace vx
