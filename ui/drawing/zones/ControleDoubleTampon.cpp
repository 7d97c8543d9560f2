/*
 * Keeps a control's content in a bitmap and redraws it only when it has been marked dirty.
 * Invalidate sends CM_INVALIDATE to the control itself; WndProc then sets FBufferDirty and asks
 * for a paint, and Paint calls RedrawBuffer if needed before PaintBufferToScreen. FReady and
 * FUpdateCount hold Invalidate and Repaint back, but the dirty mark can still be set meanwhile.
 * Lines and shapes go to FGraphics when UseGDIPlus allows it, which needs an earlier call of
 * RecreateGraphics, and to DrawingCanvas otherwise.
 */
#include "ui/drawing/zones/ControleDoubleTampon.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/etats/RestrictionsDessin.h"
#include "ui/window/Metafile.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

inline constexpr int kTailleMax = 65535;

}  // namespace

TVXDoubleBufferedCtrl::TVXDoubleBufferedCtrl(TComponent* AOwner) : TCustomControl(AOwner) {
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    SetBounds(Left(), Top(), 200, 200);
    InvalidateBuffer();
    FCharSize = FBuffer.Canvas().TextExtent(u"0");
}

TCanvas& TVXDoubleBufferedCtrl::DrawingCanvas() {
    return ExternalCanvas ? *ExternalCanvas : FBuffer.Canvas();
}

bool TVXDoubleBufferedCtrl::IsMetafileCanvas() const {
    return dynamic_cast<const TMetafileCanvas*>(ExternalCanvas) != nullptr;
}

void TVXDoubleBufferedCtrl::SetPrinting(bool AValue) {
    FPrinting = AValue;
    // Marked here as well because Invalidate returns early while the control is not ready or is
    // updating; the mark then waits for the next paint.
    InvalidateBuffer();
    Invalidate();
}

bool TVXDoubleBufferedCtrl::UseGDIPlus() const {
    // The last test is what lets the drawing methods dereference FGraphics without checking it.
    return !SansGDIPlus() && !IsPrinting() && FGraphics.has_value();
}

void TVXDoubleBufferedCtrl::RecreateGraphics() {
    FGraphics.reset();
    FGraphics.emplace(CreerGraphicsLisse(DrawingCanvas()));
}

int TVXDoubleBufferedCtrl::ScaleValue(int AValue) const {
    if (IsMetafileCanvas())
        return VXDPI::ValeurSelonDPIDonne(AValue, ExternalCanvas->Font.PixelsPerInch());
    return VXDPI::ValeurSelonDPI(AValue);
}

void TVXDoubleBufferedCtrl::PrepareCanvas() {
    FBufferRect = {0, 0, Width(), Height()};
    AppliquerPolice(DrawingCanvas());
}

void TVXDoubleBufferedCtrl::AppliquerPolice(TCanvas& ACanvas) {
    // Read before the assignment below, which replaces the canvas's font and its resolution with
    // the control's.
    const int resolution = ACanvas.Font.PixelsPerInch();
    ACanvas.Font = Font();
    if (!IsMetafileCanvas() || resolution == Font().PixelsPerInch()) return;
    // The recording keeps its resolution, which ScaleValue reads, and the
    // text its size on the output.
    ACanvas.Font.SetPixelsPerInch(resolution);
    ACanvas.Font.SetSize(Font().Size());
}

void TVXDoubleBufferedCtrl::BeginUpdate() {
    ++FUpdateCount;
}

void TVXDoubleBufferedCtrl::EndUpdate() {
    // An unmatched EndUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount <= 0) return;
    if (--FUpdateCount > 0) return;
    Declencher(OnEndUpdate);
    Repaint();
}

void TVXDoubleBufferedCtrl::BoundsChanged() {
    // While the flag is up, an Invalidate made by the inherited handling asks for a paint without
    // marking the buffer dirty; the guard lowers it on leaving.
    FRedimensionnement = true;
    TGardeSortie fin([&] { FRedimensionnement = false; });
    TCustomControl::BoundsChanged();
}

void TVXDoubleBufferedCtrl::Invalidate() {
    if (!FReady || IsUpdating()) return;
    if (FRedimensionnement) {
        // The window asks for a paint of its new size; the buffer stays.
        TCustomControl::Invalidate();
        return;
    }
    // The window layer has no invalidation message of its own: the control
    // tells itself, as a window would be told.
    Perform(CM_INVALIDATE, 0, 0);
}

// Paints at once without waiting for a paint message, so Canvas() may be null here;
// PaintBufferToScreen has a branch for that case.
void TVXDoubleBufferedCtrl::Repaint() {
    if (!FReady || IsUpdating()) return;
    InvalidateBuffer();
    Paint();
}

bool TVXDoubleBufferedCtrl::TamponEstFenetre() {
    return HandleAllocated() && &SurfaceFenetre() == &FBuffer;
}

void TVXDoubleBufferedCtrl::Paint() {
    if (FBufferDirty) {
        // The content is drawn whole: when the buffer is the window's image,
        // the paint may reach beyond the region that was invalidated.
        if (TamponEstFenetre()) EtendrePeintureAuClient();
        RedrawBuffer(Width(), Height());
    }
    PaintBufferToScreen();
}

void TVXDoubleBufferedCtrl::RedrawBuffer(int AWidth, int AHeight) {
    DrawBuffer(AWidth, AHeight);
    Declencher(OnRecreateBuffer, this);
}

void TVXDoubleBufferedCtrl::DrawBuffer(int AWidth, int AHeight) {
    const int largeur = std::clamp(AWidth, 0, kTailleMax);
    const int hauteur = std::clamp(AHeight, 0, kTailleMax);
    // The window's image is sized by the window (and may be painting).
    if (!IsMetafileCanvas() && !TamponEstFenetre()) FBuffer.SetSize(largeur, hauteur);
    FBufferRect = {0, 0, largeur, hauteur};
    // Cleared before the descendant paints, so an InvalidateBuffer made during its drawing
    // survives and leads to a redraw at the next paint.
    FBufferDirty = false;
    TCanvas& canvas = DrawingCanvas();
    AppliquerPolice(canvas);
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(FBufferRect);
    FCharSize = canvas.TextExtent(u"0");
}

void TVXDoubleBufferedCtrl::PaintBufferToScreen() {
    if (!Parent()) return;
    if (TamponEstFenetre()) {
        // Shown as it is (outside a paint, at the next paint event).
        if (!Canvas()) CanvasFenetre();
        return;
    }
    if (TCanvas* canvas = Canvas()) {
        canvas->CopyRect(FBufferRect, FBuffer.Canvas(), FBufferRect);
        return;
    }
    // Outside a paint: on the window's image, shown at the next paint event.
    if (!HandleAllocated()) return;
    // Both edges move by the frame's left and top, so the size is kept: a 200 by 100 buffer with a
    // frame of 2 lands at (2, 2, 202, 102).
    const TRect cible{FBufferRect.Left + Cadre().Left, FBufferRect.Top + Cadre().Top,
                      FBufferRect.Right + Cadre().Left, FBufferRect.Bottom + Cadre().Top};
    CanvasFenetre().CopyRect(cible, FBuffer.Canvas(), FBufferRect);
}

void TVXDoubleBufferedCtrl::StartResizeTimer() {
    // Stopping first restarts the delay at each size change: sizes at 0, 40 and 80 ms lead to one
    // redraw at about 180 ms.
    StopResizeTimer();
    if (HandleAllocated())
        FResizeTimer = SetTimer(Handle(), kMinuterieRedimensionnement, kDelaiRedimensionnementMs);
}

void TVXDoubleBufferedCtrl::StopResizeTimer() {
    if (FResizeTimer == 0) return;
    if (HandleAllocated()) KillTimer(Handle(), kMinuterieRedimensionnement);
    FResizeTimer = 0;
}

// Resized runs first so that a descendant can adapt before the redraw. The buffer is marked
// directly because Invalidate does nothing during an update.
void TVXDoubleBufferedCtrl::ResizeTimerElapsed() {
    Resized(false);
    InvalidateBuffer();
    Invalidate();
}

void TVXDoubleBufferedCtrl::WndProc(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_ERASEBKGND:
            // Until the control is ready there is nothing to copy, so the inherited erase runs. A
            // result of 1 reports the background as erased.
            if (FReady && !FBufferRect.EstVide()) {
                PaintBufferToScreen();
                AMessage.Result = 1;
                return;
            }
            break;
        case WM_PAINT:
            if (FResizeTimer == 0 && !FReady) SetReady();
            TCustomControl::WndProc(AMessage);
            if (!FFirstPaintDone) {
                Declencher(OnEndUpdate);
                FFirstPaintDone = true;
                Resized(true);
            }
            AMessage.Result = 0;
            return;
        case CM_INVALIDATE:
            FBufferDirty = true;
            // The mark above is made in every case; only the request for a paint depends on these
            // tests. A WParam of 1 asks for the mark alone. The inherited Invalidate is called by
            // name, since the overriding one would send this message again.
            if (FReady && Visible() && !IsUpdating() && AMessage.WParam != 1)
                TCustomControl::Invalidate();
            return;
        case WM_TIMER:
            if (AMessage.WParam == kMinuterieRedimensionnement) {
                // A window timer keeps firing until killed, so it is stopped to get one redraw per
                // burst.
                StopResizeTimer();
                ResizeTimerElapsed();
                return;
            }
            break;
        default:
            break;
    }
    TCustomControl::WndProc(AMessage);
    switch (AMessage.Msg) {
        case WM_SIZE:
            if (EtatContient(csDesigning))
                Invalidate();
            else if (FReady)
                StartResizeTimer();
            break;
        case CM_VISIBLECHANGED:
            if (AMessage.WParam != 0 && FResizeTimer != 0) StopResizeTimer();
            break;
        default:
            break;
    }
}

// Drawing vocabulary.

bool TVXDoubleBufferedCtrl::PreparePen() {
    if (UseGDIPlus()) return false;
    TPen& plume = DrawingCanvas().Pen;
    if (plume.Style != psSolid && plume.Width > 1) plume.Width = 1;
    return true;
}

bool TVXDoubleBufferedCtrl::PrepareBrush(std::uint8_t AAlpha) {
    if (AAlpha != 0) DrawingCanvas().Brush.Style = bsFDiagonal;
    return !UseGDIPlus();
}

void TVXDoubleBufferedCtrl::MoveTo(int X, int Y) {
    if (PreparePen()) DrawingCanvas().MoveTo(X, Y);
    // Kept on both paths, because GPLigne is given its start point: after MoveTo(10, 10) and
    // LineTo(50, 10), the next line starts at (50, 10).
    FPenPos = {X, Y};
}

void TVXDoubleBufferedCtrl::LineTo(int X, int Y) {
    if (PreparePen())
        DrawingCanvas().LineTo(X, Y);
    else
        GPLigne(*FGraphics, DrawingCanvas(), FPenPos, {X, Y});
    FPenPos = {X, Y};
}

void TVXDoubleBufferedCtrl::Ellipse(const TRect& ARect, std::uint8_t AAlpha, int AHatchStyle) {
    TCanvas& canvas = DrawingCanvas();
    if (PrepareBrush(AAlpha)) {
        canvas.Ellipse(ARect);
        canvas.Brush.Style = bsSolid;
        return;
    }
    // Filled before outlined so the border stays on top; a clear brush or pen skips its part.
    if (canvas.Brush.Style != bsClear)
        GPEllipseRemplie(*FGraphics, canvas, ARect, AAlpha, AHatchStyle);
    if (canvas.Pen.Style != psClear) GPEllipse(*FGraphics, canvas, ARect);
}

// The plain canvas takes the arc's end points and the anti-aliased family its angles, so callers
// must pass both for the same arc.
void TVXDoubleBufferedCtrl::Arc(const TRect& ARect, TPoint AStartPoint, TPoint AEndPoint,
                                float AStartAngle, float ASweepAngle) {
    if (PreparePen())
        DrawingCanvas().Arc(ARect, AStartPoint, AEndPoint);
    else
        GPArc(*FGraphics, DrawingCanvas(), ARect, AStartAngle, ASweepAngle);
}

void TVXDoubleBufferedCtrl::Pie(const TRect& ARect, TPoint AStartPoint, TPoint AEndPoint,
                                float AStartAngle, float ASweepAngle, std::uint8_t AAlpha,
                                int AHatchStyle) {
    TCanvas& canvas = DrawingCanvas();
    if (PrepareBrush(AAlpha)) {
        canvas.Pie(ARect, AStartPoint, AEndPoint);
        canvas.Brush.Style = bsSolid;
        return;
    }
    if (canvas.Brush.Style != bsClear)
        GPSecteurRempli(*FGraphics, canvas, ARect, AStartAngle, ASweepAngle, AAlpha, AHatchStyle);
    if (canvas.Pen.Style != psClear) GPSecteur(*FGraphics, canvas, ARect, AStartAngle, ASweepAngle);
}

// Draws on the plain canvas even when the anti-aliased family is in use. The clear brush keeps the
// inside untouched, and the style is put back after the colour so that it ends as saved.
void TVXDoubleBufferedCtrl::DrawFrame(const TRect& ARect, TColor AColor) {
    TCanvas& canvas = DrawingCanvas();
    const TColor plume = canvas.Pen.Color;
    const TColor pinceau = canvas.Brush.Color;
    const TBrushStyle style = canvas.Brush.Style;
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = AColor;
    canvas.Rectangle(ARect);
    canvas.Pen.Color = plume;
    canvas.Brush.Color = pinceau;
    canvas.Brush.Style = style;
}

}  // namespace vx
