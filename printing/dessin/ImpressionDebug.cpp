/*
 * Outlines a page zone on a canvas and fits a coloured caption inside it, leaving the canvas's
 * drawing state as the caller had it. The pen is restored by a scope guard, while the brush style
 * and the font are saved by hand and put back on both the normal and the exception path.
 */
#include "printing/dessin/ImpressionDebug.h"

#include "printing/dessin/DessinImp.h"

namespace vx {

namespace {

// Puts the pen's style and colour back when it goes out of use.
class TPlumeGardee {
public:
    // The canvas is held by reference, so it must outlive the guard.
    explicit TPlumeGardee(TCanvas& ACanvas)
        : FCanvas(ACanvas), FStyle(ACanvas.Pen.Style), FCouleur(ACanvas.Pen.Color) {}
    ~TPlumeGardee() {
        FCanvas.Pen.Style = FStyle;
        FCanvas.Pen.Color = FCouleur;
    }
    // A copy would write the saved values back a second time, possibly over later changes.
    TPlumeGardee(const TPlumeGardee&) = delete;
    TPlumeGardee& operator=(const TPlumeGardee&) = delete;

private:
    TCanvas& FCanvas;
    TPenStyle FStyle;
    TColor FCouleur;
};

}  // namespace

void ImpressionDebug::TracerRectangleDebug(TCanvas& ACanvas, int Left, int Top, int Right,
                                           int Bottom, TColor AColor) {
    const TPlumeGardee plume(ACanvas);
    const TBrushStyle pinceau = ACanvas.Brush.Style;
    ACanvas.Pen.Style = psDashDot;
    ACanvas.Pen.Color = AColor;
    // An outline only: what the zone holds stays visible.
    ACanvas.Brush.Style = bsClear;
    try {
        ACanvas.Rectangle(Left, Top, Right, Bottom);
    } catch (...) {
        ACanvas.Brush.Style = pinceau;
        throw;
    }
    ACanvas.Brush.Style = pinceau;
}

void TTraceDebug::TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                            StringView ATexte) {
    const TPlumeGardee plume(ACanvas);
    ImpressionDebug::TracerRectangleDebug(ACanvas, ARect.Left, ARect.Top, ARect.Right, ARect.Bottom,
                                          AColor);
    if (!ATexte.empty()) TraceTexte(ACanvas, ARect, AColor, ATexte);
}

void TTraceDebug::TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                             StringView ATexte) {
    // EcrireTexteAjuste restores the font it was given, which by then is the recoloured 60-point
    // one, so the caller's font needs its own copy here.
    const TFont sauvegarde = ACanvas.Font;
    try {
        ACanvas.Font.SetColor(AColor);
        ACanvas.Font.SetSize(60);
        TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, 5, taCenter, taCenter, true, u".");
    } catch (...) {
        ACanvas.Font = sauvegarde;
        throw;
    }
    ACanvas.Font = sauvegarde;
}

}  // namespace vx
