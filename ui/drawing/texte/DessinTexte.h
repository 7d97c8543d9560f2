#pragma once
// Text in rectangles: the fixed set of DrawText flags the skinned controls
// use, the cut of over-long texts, measuring, alignment, ellipsis and an
// optional one-pixel halo. Every routine works on the cut text.
//
// Alignment of the positional routines: 0 left, 1 right, 2 centre, and 3
// for a text that ends at X (laid out to its left).

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/Police.h"

namespace vx {

enum TDrawTextOption : std::uint8_t { dtoSingleLine, dtoNoEllipsis, dtoHalo };
using TDrawTextOptions = EnsembleEnum<TDrawTextOption>;

inline constexpr int kAlignementFinEnX = 3;
// The longest texts drawn: one line, and several lines.
inline constexpr std::size_t kLongueurMaxUneLigne = 2000;
inline constexpr std::size_t kLongueurMaxPlusieursLignes = 43679;

namespace VXDrawText {

// Never DT_SINGLELINE: one line is obtained by a rectangle one line high.
std::uint32_t FlagsDrawText(StringView ATexte, int AAlignement, TDrawTextOptions AOptions);
String TexteTronque(StringView ATexte, TDrawTextOptions AOptions);
// Measures only (nothing is drawn): the rectangle the text needs at (X, Y)
// within AWidth (0: its own width). Sets the canvas font's style.
TRect DessinerTexteEnPosition(TCanvas& ACanvas, int X, int Y, int AWidth, StringView ATexte,
                              int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions);
// Draws the text in ARect with AFlags, over a halo with dtoHalo (clNone:
// the readable colour on the font's). Returns the rectangle of the last draw.
TRect DessinerTexteHalo(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                        std::uint32_t AFlags, TDrawTextOptions AOptions, TColor ACouleurHalo);
// Draws at (X, Y) within AWidth × AHeight (0: as high as the text); returns
// the rectangle the text occupies. An empty text or a negative width draws
// nothing and returns (X, Y, X, Y).
TRect DessinerTexte(TCanvas& ACanvas, int X, int Y, int AWidth, int AHeight, StringView ATexte,
                    int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                    TColor ACouleurHalo);
TRect DessinerTexteAuPoint(TCanvas& ACanvas, int X, int Y, int AWidth, StringView ATexte,
                           int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                           TColor ACouleurHalo);
TRect DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                            int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                            TColor ACouleurHalo);
// The text centred vertically and aligned in ARect; a text wider than
// ARect is drawn from its left edge with its ellipsis, whatever the
// alignment. Returns the rectangle drawn in.
TRect DessinerTexteAligneDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                  TAlignment AAlignement, TDrawTextOptions AOptions,
                                  TColor ACouleurHalo);
// The text at (X, Y) over its outline in AContour.
void TextOutContour(TCanvas& ACanvas, int X, int Y, StringView ATexte, TColor ACouleurTexte,
                    TColor AContour);
// ATaille: in, the widest allowed (cx) and the height wanted (cy); out, the
// text's extent. Lowers the font height (never below 3) until the text
// fits; True when it does. The font keeps its last height.
bool AjusterHauteurPolice(TCanvas& ACanvas, TSize& ATaille, StringView ATexte);
// The extent of "M": its height is the line height.
TSize HauteurLigne(TCanvas& ACanvas);
// The extent of the text in AFont at APixelsPerInch (a zero size without font).
TSize TaillePoliceSelonDPI(const TFont* AFont, StringView ATexte, int APixelsPerInch);
// The size DrawText gives the text in ARect with AFlags, at APixelsPerInch.
TSize TailleTexteSelonDPI(const TFont* AFont, StringView ATexte, const TRect& ARect,
                          std::uint32_t AFlags, int APixelsPerInch);
// The box the text's glyphs really cover when drawn at (0, 0). False, with
// the text's extent and origin (0, 0), for a text without ink.
bool MesurerEncreTexte(TCanvas& ACanvas, StringView ATexte, TSize& ATaille, TPoint& AOrigine);

}  // namespace VXDrawText

}  // namespace vx
