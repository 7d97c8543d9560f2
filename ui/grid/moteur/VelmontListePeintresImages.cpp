// The picture, glyph, shape and check-box members of the grid's paint
// procedures: a first form that paints only the cell's text; the full
// painters replace it.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

TVelmontListe::TResultatPicto TVelmontListe::DessinerCellulePicto(
    const TRect& ARect, const TGraphic*, const TypeInfoChar*, const TShapeInfos*, TAlignment,
    TVerticalAlignment, const TListKlxDrawState& AState, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle, bool) {
    TResultatPicto r;
    r.RectTexte = DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor,
                              ABrushStyle);
    return r;
}

TVelmontListe::TResultatPicto TVelmontListe::DrawPicCell(
    const TRect& ARect, const TGraphic* AGraphic, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    return DessinerCellulePicto(ARect, AGraphic, nullptr, nullptr, APicHAlign, APicVAlign, AState,
                                AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, true);
}

TVelmontListe::TResultatPicto TVelmontListe::DrawOrnafontCell(
    const TRect& ARect, const TypeInfoChar& AInfoChar, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    return DessinerCellulePicto(ARect, nullptr, &AInfoChar, nullptr, APicHAlign, APicVAlign,
                                AState, AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle,
                                true);
}

TVelmontListe::TResultatPicto TVelmontListe::DrawShapeCell(
    const TRect& ARect, const TShapeInfos& AShape, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    return DessinerCellulePicto(ARect, nullptr, nullptr, &AShape, APicHAlign, APicVAlign, AState,
                                AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, true);
}

TRect TVelmontListe::DrawOrnafontType(const TRect& ARect, const TypeInfoChar&,
                                      const TListKlxDrawState&, TAlignment, TVerticalAlignment,
                                      TColor) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

TRect TVelmontListe::DrawShapeOrnafont(const TRect& ARect, const TypeInfoChar&,
                                       const TShapeInfos&, const TListKlxDrawState&, TAlignment,
                                       TVerticalAlignment) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

TRect TVelmontListe::DrawShapeText(const TRect& ARect, const String&, const TShapeInfos&,
                                   const TListKlxDrawState&, TAlignment, TVerticalAlignment) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

TRect TVelmontListe::DrawStdCoche(const TRect& ARect, TypeCocheSelec, bool) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

TRect TVelmontListe::DrawStdCocheTitle(const TRect& ARect, TypeCocheSelec) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

const TGraphic* TVelmontListe::ImageCoche(TypeCocheSelec, bool) {
    return nullptr;
}

TVelmontListe::TResultatTitrePicto TVelmontListe::DrawPicTitle(const TRect& ARect,
                                                               const TGraphic*, TPicTextPosition,
                                                               const String& ALongTitle,
                                                               const String& AShortTitle) {
    TResultatTitrePicto r;
    r.RectTexte = DrawTitle(ARect, ALongTitle, AShortTitle);
    return r;
}

TVelmontListe::TResultatTitrePicto TVelmontListe::DrawOrnafontTitle(
    const TRect& ARect, const TypeInfoChar&, TPicTextPosition, const String& ALongTitle,
    const String& AShortTitle) {
    TResultatTitrePicto r;
    r.RectTexte = DrawTitle(ARect, ALongTitle, AShortTitle);
    return r;
}

TVelmontListe::TResultatPicto TVelmontListe::DrawPicCumul(
    const TRect& ARect, const TGraphic*, TAlignment, TVerticalAlignment,
    const TListKlxDrawState& AState, const String& AText, std::int32_t ALevel,
    std::int32_t ALevels, TAlignment ATxtHAlign) {
    TResultatPicto r;
    r.RectTexte = DrawStdCumul(ARect, AText, AState, ALevel, ALevels, ATxtHAlign);
    return r;
}

TVelmontListe::TResultatPicto TVelmontListe::DrawPicEditableCumul(
    const TRect& ARect, const TGraphic* AGraphic, TAlignment APicHAlign,
    TVerticalAlignment APicVAlign, const TListKlxDrawState& AState, const String& AText,
    std::int32_t ALevel, std::int32_t ALevels, TAlignment ATxtHAlign) {
    return DrawPicCumul(ARect, AGraphic, APicHAlign, APicVAlign, AState, AText, ALevel, ALevels,
                        ATxtHAlign);
}

TVelmontListe::TResultatPicto TVelmontListe::DrawPicShadeCell(
    const TRect& ARect, const TGraphic*, TAlignment, TVerticalAlignment,
    const TListKlxDrawState& AState, const String& AText, TAlignment ATxtHAlign,
    const TFontStyles& AFontStyle, std::int32_t AIndent) {
    TResultatPicto r;
    r.RectTexte = DrawShadeCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AIndent);
    return r;
}

}  // namespace vx
