// The text members of the grid's paint procedures: a first form that fills
// the cell and writes its text one margin in; the full painters replace it.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

TRect RectSansTexte(const TRect& ARect) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

}  // namespace

void TVelmontListe::FillStdCell(const TRect& ARect, const TListKlxDrawState& AState) {
    TTracePeinture trace(*this, u"FillStdCell");
    TCanvas& canvas = *GetCanvasDessin();
    const TBrushStyle style = canvas.Brush.Style;
    canvas.Brush.Color = CouleurFondEtat(AState);
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(ARect);
    canvas.Brush.Style = style;
}

TRect TVelmontListe::DessinerTexteCellule(const TRect& ARect, const String& AText,
                                          const TListKlxDrawState&, std::int32_t AIndent,
                                          TAlignment, TVerticalAlignment,
                                          const TFontStyles& AFontStyle, std::uint32_t) {
    if (AText.empty()) return RectSansTexte(ARect);
    TCanvas& canvas = *GetCanvasDessin();
    canvas.Font.SetStyle(AFontStyle);
    const std::int32_t x = ARect.Left + (AIndent < 0 ? GetMargeCellule() : AIndent);
    const std::int32_t y = ARect.Top + (ARect.Hauteur() - canvas.TextHeight(AText)) / 2;
    canvas.TextRect(ARect, x, y, AText);
    return {x, ARect.Top, ARect.Right, ARect.Bottom};
}

TRect TVelmontListe::DrawStdCell(const TRect& ARect, const String& AText,
                                 const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                 const TFontStyles& AFontStyle, TColor AFontColor,
                                 TBrushStyle ABrushStyle, TVerticalAlignment AVAlign,
                                 std::int32_t AIndent) {
    TTracePeinture trace(*this, u"DrawStdCell");
    if (ABrushStyle != bsClear) FillStdCell(ARect, AState);
    GetCanvasDessin()->Font.SetColor(CouleurPoliceEtat(AState, AFontColor));
    return DessinerTexteCellule(ARect, AText, AState, AIndent, ATxtHAlign, AVAlign, AFontStyle, 0);
}

TRect TVelmontListe::DrawFixedCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   const TFontStyles& AFontStyle, TColor AFontColor,
                                   TBrushStyle ABrushStyle) {
    TListKlxDrawState etat = AState;
    etat.Exclure(gdFixed);
    return DrawStdCell(ARect, AText, etat, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle);
}

TRect TVelmontListe::DessinerCelluleEditable(const TRect& ARect, const String& AText,
                                             const TListKlxDrawState& AState, TColor,
                                             TAlignment ATxtHAlign, TColor AFontColor,
                                             const TFontStyles& AFontStyle) {
    return DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor);
}

TRect TVelmontListe::DrawShadeCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   const TFontStyles& AFontStyle, std::int32_t AIndent) {
    return DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, clDefault, bsSolid, vaCenter,
                       AIndent);
}

void TVelmontListe::DrawDeactivatedCell(const TRect& ARect) {
    FillStdCell(ARect, {gdNotEditable});
}

TRect TVelmontListe::DrawTotalCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   TypeTotalStyle, const TFontStyles& AFontStyle,
                                   TColor AFontColor) {
    return DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor);
}

TRect TVelmontListe::DrawEditableTotalCell(const TRect& ARect, const String& AText,
                                           const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                           TypeTotalStyle AStyle, const TFontStyles& AFontStyle,
                                           TColor AFontColor) {
    return DrawTotalCell(ARect, AText, AState, ATxtHAlign, AStyle, AFontStyle, AFontColor);
}

TRect TVelmontListe::DrawStdCumul(const TRect& ARect, const String& AText,
                                  const TListKlxDrawState& AState, std::int32_t, std::int32_t,
                                  TAlignment ATxtHAlign, const TFontStyles& AFontStyle,
                                  TColor AFontColor) {
    return DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor);
}

TRect TVelmontListe::DrawEditableCumul(const TRect& ARect, const String& AText,
                                       const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                       std::int32_t ALevel, std::int32_t ALevels,
                                       const TFontStyles& AFontStyle) {
    return DrawStdCumul(ARect, AText, AState, ALevel, ALevels, ATxtHAlign, AFontStyle);
}

TRect TVelmontListe::DrawTitle(const TRect& ARect, const String& ALongTitle, const String&) {
    return DrawTitleExt(ARect, ALongTitle);
}

TRect TVelmontListe::DrawTitleExt(const TRect& ARect, const String& AText, TColor,
                                  TAlignment ATxtHAlign, TVerticalAlignment AVAlign) {
    return DrawStdCell(ARect, AText, {gdFixed}, ATxtHAlign, {}, CouleurPoliceTitre(), bsSolid,
                       AVAlign);
}

TListKlxDrawState TVelmontListe::AjouterEtatAlterne(std::int32_t ARow,
                                                    const TListKlxDrawState& AState) const {
    TListKlxDrawState etat = AState;
    etat.Inclure((ARow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2);
    return etat;
}

std::int32_t TVelmontListe::HauteurLigneTexte(std::int32_t, const String&) {
    return FDefaultRowHeight;
}

std::int32_t TVelmontListe::HauteurLigneHTML(std::int32_t, const String&) {
    return FDefaultRowHeight;
}

bool TVelmontListe::MesurerHTML(std::int32_t, const String&, std::int32_t& AHeight) {
    AHeight = FDefaultRowHeight;
    return false;
}

TRect TVelmontListe::RectTexteCellule(std::int32_t ACol, std::int32_t ARow, std::int32_t,
                                      bool) {
    return CellRect(ACol, ARow);
}

TRect TVelmontListe::RectTexteSousEditeur(const TRect& AEditorRect) {
    return AEditorRect;
}

void TVelmontListe::AjouterZoneHint(const String& AText, const TRect& ARect, bool APicto) {
    if (AText.empty() || EstCanvasExport()) return;
    FHints.push_back(TypeDrawHint::CreateHint(AText, ARect, APicto));
}

void TVelmontListe::AjouterZoneHint(const TypeInfoChar&, const TRect&) {}

void TVelmontListe::AjouterZoneHint(const TShapeInfos&, const TRect&) {}

}  // namespace vx
