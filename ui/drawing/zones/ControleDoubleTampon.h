#pragma once
// TVXDoubleBufferedCtrl: the base of windowed controls that draw everything
// themselves into an off-screen bitmap and copy it to the screen (charts
// and their legends).
//
// A descendant draws by overriding DrawBuffer: the inherited one sizes and
// clears the buffer, then the descendant paints on DrawingCanvas. The
// buffer is redrawn only when marked dirty. Once the control has a window,
// the buffer is the window's own image (the control has no frame area): a
// paint with a clean buffer has nothing to do, and nothing stands between
// the buffer and the screen. Without a window, painting copies it. Erasing
// the background is that copy too, so nothing flickers.
//
// Life: not ready until the first WM_PAINT that arrives with no resize
// timer running (until then invalidations and size changes do nothing
// visible). Once ready, a burst of WM_SIZE leads to one redraw 100 ms after
// the last one (window timer 1), preceded by Resized(False). BeginUpdate /
// EndUpdate brackets hold every repaint back; the outermost EndUpdate fires
// OnEndUpdate and repaints once. OnEndUpdate and Resized(True) also follow
// the first paint.
//
// Drawing goes through a small vocabulary that uses the anti-aliased family
// when it may (not printing, not restricted) and the plain canvas otherwise.
//
// A recording canvas (TMetafileCanvas) given as ExternalCanvas is output,
// not the screen: it counts as printing, the buffer keeps its size, lengths
// are scaled to the recording's resolution (its font's PixelsPerInch), and
// the control's font keeps that resolution there, at its size in points.

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/window/Bitmap.h"
#include "ui/window/GraphiquesLisses.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

inline constexpr std::uintptr_t kMinuterieRedimensionnement = 1;
inline constexpr std::uint32_t kDelaiRedimensionnementMs = 100;

class TVXDoubleBufferedCtrl : public TCustomControl {
public:
    using TUpdatePrc = std::function<void()>;

    explicit TVXDoubleBufferedCtrl(TComponent* AOwner);

    TUpdatePrc OnEndUpdate;
    // After each redraw of the buffer.
    TNotifyEvent OnRecreateBuffer;
    // Drawing goes there instead of the buffer (one chart drawn into
    // another's buffer, or into a recording); not owned.
    TCanvas* ExternalCanvas = nullptr;

    TCanvas& DrawingCanvas();
    const TBitmap& Buffer() const { return FBuffer; }
    const TRect& BufferRect() const { return FBufferRect; }
    // ExternalCanvas is a recording.
    bool IsMetafileCanvas() const;
    // Rendering for output (a printer, a recording) rather than the screen.
    bool IsPrinting() const { return IsMetafileCanvas() || FPrinting; }
    virtual void SetPrinting(bool AValue);
    virtual bool UseGDIPlus() const;
    // The anti-aliased surface on DrawingCanvas, made anew.
    void RecreateGraphics();
    // A 96-DPI length in pixels of the target: a recording's resolution,
    // else the current DPI.
    int ScaleValue(int AValue) const;

    bool Ready() const { return FReady; }
    bool IsUpdating() const { return FUpdateCount > 0; }
    bool BufferDirty() const { return FBufferDirty; }
    bool ResizeTimerRunning() const { return FResizeTimer != 0; }
    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void InvalidateBuffer() { FBufferDirty = true; }

    void Invalidate() override;
    void Repaint() override;
    void WndProc(TMessage& AMessage) override;

    // The drawing vocabulary, on DrawingCanvas.
    // True when the plain canvas is to be used; its dashed pens are then 1 wide.
    bool PreparePen();
    // True when the plain canvas is to be used; a translucent fill becomes a
    // diagonal hatch.
    bool PrepareBrush(std::uint8_t AAlpha);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    // AHatchStyle 53: solid; another value: that hatch, the pen colour in front.
    void Ellipse(const TRect& ARect, std::uint8_t AAlpha, int AHatchStyle);
    void Arc(const TRect& ARect, TPoint AStartPoint, TPoint AEndPoint, float AStartAngle,
             float ASweepAngle);
    void Pie(const TRect& ARect, TPoint AStartPoint, TPoint AEndPoint, float AStartAngle,
             float ASweepAngle, std::uint8_t AAlpha, int AHatchStyle);
    void DrawFrame(const TRect& ARect, TColor AColor);

protected:
    void PrepareCanvas();
    // Sizes (each side held to 65535; not for a recording) and clears the
    // drawing canvas; descendants paint after calling it.
    virtual void DrawBuffer(int AWidth, int AHeight);
    virtual void SetReady() { FReady = true; }
    virtual void ResizeTimerElapsed();
    virtual void Resized(bool /*AFirstPaint*/) {}
    virtual void PaintBufferToScreen();
    void Paint() override;
    // A new size shows the buffer as it is until the resize timer redraws it.
    void BoundsChanged() override;
    TBitmap& SurfaceFenetre() override { return FBuffer; }
    // The buffer is the window's image (a descendant may keep the window's
    // own image apart, to draw on the screen only).
    bool TamponEstFenetre();
    void RedrawBuffer(int AWidth, int AHeight);

private:
    void AppliquerPolice(TCanvas& ACanvas);
    void StartResizeTimer();
    void StopResizeTimer();

    TBitmap FBuffer{0, 0, pf32bit};
    bool FPrinting = false;
    std::uintptr_t FResizeTimer = 0;
    bool FBufferDirty = false;
    bool FReady = false;
    bool FFirstPaintDone = false;
    int FUpdateCount = 0;
    bool FRedimensionnement = false;  // the window layer's handling of a new size runs
    std::optional<TGPGraphics> FGraphics;
    TRect FBufferRect;
    TPoint FPenPos;
    TPoint FCharSize;
};

}  // namespace vx
