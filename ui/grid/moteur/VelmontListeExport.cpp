// The export offer: while a measurement or an export runs, the drawing
// canvas is the export canvas and every painter hands its text to it instead
// of drawing.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

bool TVelmontListe::EnCalculTaille() const {
    return FCanvasExport && FCanvasExport->ModeExport() == meCalcSize;
}

bool TVelmontListe::EnInfoCellule() const {
    return FCanvasExport && FCanvasExport->ModeExport() == meCalcInfoCell;
}

bool TVelmontListe::OffrirTexteExport(const TRect& ARect, std::int32_t AIndent, const String& AText,
                                      const TFontStyles& AFontStyle, TColor AFontColor,
                                      TColor ABrushColor, TRect& ADrawn) {
    if (!FCanvasExport) return false;
    TCanvasExportCSV& canvas = *FCanvasExport;
    canvas.Font.SetStyle(AFontStyle);
    canvas.Font.SetColor(AFontColor);
    canvas.Brush.Color = ABrushColor;
    const std::int32_t x = ARect.Left + AIndent, y = ARect.Top;
    const TSize etendue = canvas.AjouterTexte(x, y, AText);
    ADrawn = etendue.cx > 0 ? TRect{x, y, x + etendue.cx, y + etendue.cy} : ARect;
    return true;
}

bool TVelmontListe::OffrirTexteExportPoint(std::int32_t X, std::int32_t Y, const String& AText,
                                           const TFontStyles& AFontStyle, TColor AFontColor,
                                           TColor ABrushColor) {
    TRect dessine;
    return OffrirTexteExport(TRect{X, Y, X, Y}, 0, AText, AFontStyle, AFontColor, ABrushColor,
                             dessine);
}

}  // namespace vx
