// The painting of a windowed control: its persistent image, the region of
// it waiting to be painted again, the paint messages that redraw only that
// region, scrolling by moving pixels, and the copy to the screen.

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "ui/window/RectanglesQt.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

// R moved by (ADx, ADy) and cut to ABornes, without overflow whatever R
// holds; empty (and inverted) rectangles give an empty one.
QRect Borner(const TRect& R, int ADx, int ADy, const QRect& ABornes) {
    if (R.EstVide()) return {};
    auto borne = [](std::int64_t V, int AMin, int AMax) {
        return static_cast<int>(std::clamp<std::int64_t>(V, AMin, AMax));
    };
    const int gauche = borne(std::int64_t{R.Left} + ADx, ABornes.left(), ABornes.right() + 1);
    const int droite = borne(std::int64_t{R.Right} + ADx, ABornes.left(), ABornes.right() + 1);
    const int haut = borne(std::int64_t{R.Top} + ADy, ABornes.top(), ABornes.bottom() + 1);
    const int bas = borne(std::int64_t{R.Bottom} + ADy, ABornes.top(), ABornes.bottom() + 1);
    if (droite <= gauche || bas <= haut) return {};
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

// The canvas moved to a corner and clipped to a rectangle there, put back
// as it was when the painting ends, by an exception too (the image is
// painted again later: a canvas left moved would shift everything after).
class TPeintureDecalee {
public:
    TPeintureDecalee(TCanvas& ACanvas, int ADx, int ADy, const TRect& AClip)
        : FCanvas(static_cast<TCanvasQt&>(ACanvas)) {
        FCanvas.SaveDC();
        FCanvas.Peintre().save();
        FCanvas.Peintre().translate(ADx, ADy);
        FCanvas.SetClipRect(AClip);
    }
    ~TPeintureDecalee() {
        FCanvas.Peintre().restore();
        FCanvas.RestoreDC();
    }
    TPeintureDecalee(const TPeintureDecalee&) = delete;
    TPeintureDecalee& operator=(const TPeintureDecalee&) = delete;

private:
    TCanvasQt& FCanvas;
};

// The zone of a paint lifted from the canvas when the paint ends, by an
// exception too (drawing outside a paint is never clipped to a zone).
class TZonePeinture {
public:
    TZonePeinture(TCanvasQt& ACanvas, const QRegion& AZone) : FCanvas(ACanvas) {
        FCanvas.DefinirZonePeinture(AZone);
    }
    ~TZonePeinture() { FCanvas.DefinirZonePeinture({}); }
    TZonePeinture(const TZonePeinture&) = delete;
    TZonePeinture& operator=(const TZonePeinture&) = delete;

private:
    TCanvasQt& FCanvas;
};

// A flag up for as long as the guard lives (by an exception too).
class TDrapeauLeve {
public:
    explicit TDrapeauLeve(bool& ADrapeau) : FDrapeau(ADrapeau), FAncien(ADrapeau) {
        FDrapeau = true;
    }
    ~TDrapeauLeve() { FDrapeau = FAncien; }
    TDrapeauLeve(const TDrapeauLeve&) = delete;
    TDrapeauLeve& operator=(const TDrapeauLeve&) = delete;

private:
    bool& FDrapeau;
    bool FAncien;
};

}  // namespace

void TWinControl::AjusterSurface() {
    if (FEnPeinture) {
        FSurfaceEnAttente = true;
        return;
    }
    FSurfaceEnAttente = false;
    TBitmap& surface = SurfaceFenetre();
    const qreal ratio = FWidget ? FWidget->devicePixelRatioF() : 1;
    const int largeur = std::max(Width(), 1), hauteur = std::max(Height(), 1);
    if (surface.Width() == largeur && surface.Height() == hauteur &&
        surface.DevicePixelRatio() == ratio && !surface.Empty())
        return;
    if (surface.DevicePixelRatio() != ratio) surface.SetDevicePixelRatio(ratio);
    surface.SetSize(largeur, hauteur);
    FZoneInvalide = QRegion(0, 0, Width(), Height());
}

void TWinControl::Invalidate() {
    InvalidateRect(nullptr);
}

void TWinControl::InvalidateRect(const TRect* ARect, bool /*AErase*/) {
    const QRect fenetre(0, 0, Width(), Height());
    const QRect zone = ARect ? Borner(*ARect, FCadre.Left, FCadre.Top, fenetre) : fenetre;
    if (zone.isEmpty()) return;
    FZoneInvalide += zone;
    if (FWidget) FWidget->update(zone);
}

void TWinControl::Update() {
    if (!FWidget || !FWidget->isVisible() || FZoneInvalide.isEmpty()) return;
    // Painted now, whether or not the window system is ready to show it.
    const QRegion zone = FZoneInvalide;
    PeindreSurface();
    FWidget->repaint(zone);
}

TCanvas& TWinControl::CanvasFenetre() {
    // While it paints, the paint event shows what it draws.
    if (FWidget && !FEnPeinture) FWidget->update();
    return SurfaceFenetre().Canvas();
}

void TWinControl::PeindreSurface() {
    AjusterSurface();  // a window moved to a screen of another ratio
    if (FZoneInvalide.isEmpty()) return;
    // Taken before painting: what a handler invalidates while it paints
    // waits for the next paint.
    const QRegion zone = std::exchange(FZoneInvalide, QRegion());
    PeindreFenetre(zone);
    // A control that resized itself while it painted: the image takes the
    // size now, and all of it waits for the next paint.
    if (FSurfaceEnAttente && !FEnPeinture) {
        AjusterSurface();
        if (FWidget) FWidget->update();
    }
}

void TWinControl::PeindreFenetre(const QRegion& AZone) {
    auto& canvas = static_cast<TCanvasQt&>(SurfaceFenetre().Canvas());
    const TZonePeinture limite(canvas, AZone);
    const TDrapeauLeve enPeinture(FEnPeinture);
    const QRect client(FCadre.Left, FCadre.Top, ClientWidth(), ClientHeight());
    if (FCadre != TRect{} && !(AZone - client).isEmpty()) Perform(WM_NCPAINT, 0, 0);
    const QRect boite = (AZone & client).boundingRect();
    if (boite.isEmpty()) return;
    TPaintStruct peinture{VersTRect(boite.translated(-FCadre.Left, -FCadre.Top)), true};
    const TPeintureDecalee decalage(canvas, FCadre.Left, FCadre.Top, peinture.rcPaint);
    Perform(WM_PAINT, 0, reinterpret_cast<LPARAM>(&peinture));
}

void TWinControl::PeindreClient(const TPaintStruct* APeinture) {
    auto& canvas = SurfaceFenetre().Canvas();
    const TRect zone = APeinture ? APeinture->rcPaint : ClientRect();
    PaintWindow(canvas);
    for (TControl* c : FControles) {
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g || !g->Visible()) continue;
        const QRect part = VersQRect(zone) & QRect(g->Left(), g->Top(), g->Width(), g->Height());
        if (part.isEmpty()) continue;
        const TPeintureDecalee enfant(canvas, g->Left(), g->Top(),
                                      VersTRect(part.translated(-g->Left(), -g->Top())));
        g->Peindre(canvas);
    }
}

void TWinControl::EtendrePeintureAuClient() {
    auto& canvas = static_cast<TCanvasQt&>(SurfaceFenetre().Canvas());
    if (canvas.ZonePeinture().isEmpty()) return;  // not painting, or painting everything
    canvas.DefinirZonePeinture({});
    canvas.SetClipRect(ClientRect());
    if (FWidget) FWidget->update();
}

void TWinControl::PresenterSurface(QPainter& APeintre, const QRegion& ARegion) {
    const QImage& image = SurfaceFenetre().Image();
    const qreal ratio = image.devicePixelRatio();
    for (const QRect& r : ARegion) {
        const QRectF source(r.left() * ratio, r.top() * ratio, r.width() * ratio,
                            r.height() * ratio);
        APeintre.drawImage(QPointF(r.topLeft()), image, source);
    }
}

// Scrolling.

void TWinControl::DeplacerAvecPixels(TControl* AControl, int ADx, int ADy) {
    AControl->FLeft += ADx;
    AControl->FTop += ADy;
    // The anchors keep the distances the control has now.
    AControl->FOrigineAncrage.Left += ADx;
    AControl->FOrigineAncrage.Right += ADx;
    AControl->FOrigineAncrage.Top += ADy;
    AControl->FOrigineAncrage.Bottom += ADy;
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) w->PlacerWidget();
}

void TWinControl::ScrollBy(int DeltaX, int DeltaY) {
    if (DeltaX == 0 && DeltaY == 0) return;
    // The children without a window are pixels of this one: they move with
    // them, and nothing of them is painted again.
    for (TControl* c : FControles) DeplacerAvecPixels(c, DeltaX, DeltaY);
    ScrollWindow(DeltaX, DeltaY);
}

void TWinControl::ScrollWindow(int DeltaX, int DeltaY, const TRect* AScroll, const TRect* AClip) {
    if (DeltaX == 0 && DeltaY == 0) return;
    const QRect client(FCadre.Left, FCadre.Top, ClientWidth(), ClientHeight());
    QRect zone = AScroll ? Borner(*AScroll, FCadre.Left, FCadre.Top, client) : client;
    if (AClip) zone &= Borner(*AClip, FCadre.Left, FCadre.Top, client);
    if (zone.isEmpty()) return;
    const bool loin = std::abs(std::int64_t{DeltaX}) >= zone.width() ||
                      std::abs(std::int64_t{DeltaY}) >= zone.height();
    if (loin) {
        // Nothing of the zone stays in view.
        FZoneInvalide += zone;
        if (FWidget) FWidget->update(zone);
        return;
    }
    SurfaceFenetre().DeplacerPixels(VersTRect(zone), DeltaX, DeltaY);
    // What waited inside the zone moves with its pixels; what the move
    // uncovers waits too.
    const QRegion attente = FZoneInvalide & zone;
    FZoneInvalide -= zone;
    FZoneInvalide += attente.translated(DeltaX, DeltaY) & zone;
    FZoneInvalide += QRegion(zone) - zone.translated(DeltaX, DeltaY);
    if (FWidget) FWidget->update(zone);
}

}  // namespace vx
