#pragma once
// TWinControl: a control with a window (a QWidget) of its own, holding
// child controls; TCustomControl: one that paints itself on a canvas.
//
// Window life: the window is made at first need (Handle, a parent whose
// window exists, Show) by CreateWnd, which CreerWidget gives its QWidget;
// DestroyHandle takes it away (children first), RecreateWnd does both. The
// control keeps its state across: a window is only its picture.
//
// Frame area: WM_NCCALCSIZE (LParam: a TRect*, the window's rectangle in
// its own coordinates, which the handler shrinks to the client area) keeps
// margins around the client area; WM_NCPAINT paints them on the window
// canvas and presses there arrive as WM_NC… messages with the WM_NCHITTEST
// answer in WParam. RecalculerCadre asks again (a changed frame).
//
// Painting: each window keeps a persistent image, made at the screen's
// device pixel ratio so that it is drawn sharp on a scaled screen. The
// window keeps the region of it that is no longer right (InvalidateRect
// adds to it; Invalidate is the whole window); its paint event has
// WM_NCPAINT (when the region touches the frame) and WM_PAINT draw that
// region anew, the canvas clipped to it, then copies to the screen only
// what Qt asks for. WM_PAINT's LParam is a TPaintStruct* whose rcPaint is
// the region's box: a control may limit its work to it.
//
//   void TMaGrille::Paint() {
//       const TRect zone = Canvas()->ClipRect();   // the box being painted
//       for (int ligne = PremiereLigneEn(zone.Top); ...) DessinerLigne(ligne);
//   }
//
// CanvasFenetre draws on the image at any time (hover frames, feedback
// drawn outside painting) and shows the result at the next paint event.
// ScrollBy and ScrollWindow move pixels inside the image and invalidate
// only the strip they uncover.
//
// Children are aligned by the rules of AlignControls (Alignement.cpp), not
// by Qt's layouts: the system moves controls by coordinates.

#include <QRegion>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/window/Bitmap.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Controle.h"

class QKeyEvent;
class QPainter;

namespace vx {

using TKeyEvent = std::function<void(TControl* ASender, WORD& AKey, TShiftState AShift)>;
using TKeyPressEvent = std::function<void(TControl* ASender, Char& AKey)>;

class TWinControl : public TControl, public IFenetreInscrite {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Window life.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != 0; }
    void HandleNeeded();
    void DestroyHandle();
    void RecreateWnd();
    // The window (nullptr before it is made).
    QWidget* Widget() const { return FWidget; }
    // The control of a window, or of the nearest window holding it.
    static TWinControl* ControleDeWidget(const QWidget* AWidget);

    // Children.
    int ControlCount() const { return static_cast<int>(FControles.size()); }
    TControl* Controls(int AIndex) const { return FControles.at(static_cast<std::size_t>(AIndex)); }
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // The topmost visible child without a window under the client point.
    TControl* ControleGraphiqueEn(TPoint APoint) const;
    bool ContainsControl(const TControl* AControl) const;

    // Alignment.
    const TPadding& Padding() const { return FPadding; }
    void SetPadding(const TPadding& APadding);
    void Realign();
    void DisableAlign() { ++FAlignDesactive; }
    void EnableAlign();
    bool AlignementEnCours() const { return FAlignementEnCours; }

    // Frame and client area.
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    // The frame's margins (Left, Top, Right, Bottom widths).
    const TRect& Cadre() const { return FCadre; }
    void RecalculerCadre();

    // Painting.
    // The whole window, frame included, is to be painted again.
    void Invalidate() override;
    // ARect (client coordinates; nullptr: the whole window, frame included)
    // is to be painted again. The part of a rectangle outside the window is
    // ignored; an empty or inverted rectangle marks nothing.
    void InvalidateRect(const TRect* ARect, bool AErase = true);
    // What waits to be painted, in window coordinates (frame included).
    const QRegion& ZoneInvalide() const { return FZoneInvalide; }
    // Paints what waits now, when the window is shown.
    void Update() override;
    // Moves the children by (DeltaX, DeltaY) and the client's pixels with
    // them; only the strip uncovered is painted again.
    void ScrollBy(int DeltaX, int DeltaY);
    // Moves the pixels of AScroll (client coordinates; nullptr: the whole
    // client) by (DeltaX, DeltaY), inside AClip (nullptr: the client); what
    // nothing covers afterwards (the strip uncovered) is invalidated, and so
    // is what was waiting to be painted where it moved. Children do not move.
    void ScrollWindow(int DeltaX, int DeltaY, const TRect* AScroll = nullptr,
                      const TRect* AClip = nullptr);
    // The window's image, window coordinates (frame included).
    TCanvas& CanvasFenetre();
    // Draws what waits to be painted (called by the paint event).
    void PeindreSurface();
    // Copies ARegion (window coordinates) of the image to a paint event's
    // painter on the window.
    void PresenterSurface(QPainter& APeintre, const QRegion& ARegion);
    const QImage& ImageSurface() const {
        return const_cast<TWinControl*>(this)->SurfaceFenetre().Image();
    }

    // Focus and keys.
    bool CanFocus() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();
    bool Focused() const;
    int TabOrder() const;
    void SetTabOrder(int AOrdre);
    bool TabStop = false;
    TNotifyEvent OnEnter, OnExit;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;
    // The key pipeline of a key press from Qt (saisie/Clavier.cpp): KeyDown
    // (the form's first with KeyPreview), dialog keys, then KeyPress; the
    // event that is left (the character possibly replaced) goes to
    // ANatif, the native control's own handling; nothing goes when a
    // handler zeroed the key or the character.
    void ToucheEnfoncee(QKeyEvent* AEvenement, const std::function<void(QKeyEvent*)>& ANatif);
    void ToucheRelachee(QKeyEvent* AEvenement, const std::function<void(QKeyEvent*)>& ANatif);
    // Handlers, True when the key is still to be handled.
    bool DoKeyDown(WORD& AKey, TShiftState AShift);
    bool DoKeyPress(Char& AKey);
    bool DoKeyUp(WORD& AKey, TShiftState AShift);

    // IFenetreInscrite.
    void RecevoirMessage(TMessage& AMessage) override { WndProc(AMessage); }
    QWidget* WidgetFenetre() override { return FWidget; }

    bool Showing() const override;
    void ChangeScale(int AM, int AD) override;
    void Dispatch(TMessage& AMessage) override;

    // Called by the window when the system moved or resized it.
    void GeometrieChangeeParSysteme(int ALeft, int ATop, int AWidth, int AHeight);
    // The system asks the window to close (forms decide); True: it may.
    virtual bool FermetureDemandee() { return true; }
    // The top-level window became active or stopped being it.
    virtual void ActivationChangee(bool /*AActive*/) {}
    // The next windowed child after (or before) AControl in tab order that
    // can take the focus, wrapping; nullptr when none.
    TWinControl* FindNextControl(TWinControl* AControl, bool AForward, bool ACheckTabStop);

protected:
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // The QWidget of the window; the default paints from the persistent image.
    virtual QWidget* CreerWidget(QWidget* AParent);
    virtual void AdjustClientRect(TRect& ARect);
    virtual void AlignControls(TControl* AControl, TRect& ARect);
    // alCustom: the order of two children, and where one goes.
    virtual bool CustomAlignInsertBefore(TControl* AC1, TControl* AC2);
    virtual void CustomAlignPosition(TControl* AControl, int& ANewLeft, int& ANewTop,
                                     int& ANewWidth, int& ANewHeight, TRect& AAlignRect,
                                     const TAlignInfo& AInfo);
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    // WM_PAINT's default: PaintWindow on the client canvas, then the children without windows.
    virtual void PaintWindow(TCanvas& ACanvas);
    virtual void KeyDown(WORD& AKey, TShiftState AShift);
    virtual void KeyPress(Char& AKey);
    virtual void KeyUp(WORD& AKey, TShiftState AShift);
    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    // Gives the window its geometry and visibility from the control's.
    void PlacerWidget();
    // A top-level window (forms): no parent window.
    virtual bool EstFenetreHaute() const { return false; }
    // The window's persistent image; a control that keeps an image of its
    // own anyway (a double-buffered one, without a frame) gives it, so that
    // no second copy stands between it and the screen.
    virtual TBitmap& SurfaceFenetre() { return FSurface; }
    // During WM_PAINT: the canvas may draw on the whole client from now on,
    // not only the invalidated region, and the whole window is shown after
    // (a control whose content can only be drawn all at once).
    void EtendrePeintureAuClient();

private:
    friend class TControl;
    void AlignerControle(TControl* AControl);
    void PlacerAncres(const TPoint& ATailleClient);
    void AlignerSelon(TAlign AAlign, TControl* AControl, TRect& ARect);
    void CreerFenetresEnfants();
    TRect CalculerCadre();
    void PeindreFenetre(const QRegion& AZone);
    // The image at the window's size and device pixel ratio (all of it
    // invalidated when it changes). While the window paints, the change
    // waits for the end of the paint: the canvas's painter is at work on
    // the image, and a new image would end it with its states still saved.
    void AjusterSurface();
    // WM_PAINT's default: the client, then the children without windows
    // that meet the box being painted.
    void PeindreClient(const TPaintStruct* APeinture);
    // A child moved by (ADx, ADy) with its pixels: placed, nothing painted.
    static void DeplacerAvecPixels(TControl* AControl, int ADx, int ADy);

    HWND FHandle = 0;
    QWidget* FWidget = nullptr;  // owned while the window exists
    std::vector<TControl*> FControles;
    std::vector<TWinControl*> FOrdreTabulation;
    TPadding FPadding;
    int FAlignDesactive = 0;
    bool FAlignementEnAttente = false;
    bool FAlignementEnCours = false;
    // The children were all aligned in a client of that size.
    bool FAlignementComplet = false;
    TPoint FTailleAlignee;
    bool FSynchroWidget = false;
    TRect FCadre;
    TBitmap FSurface;
    QRegion FZoneInvalide;  // window coordinates
    bool FEnPeinture = false;
    bool FSurfaceEnAttente = false;  // a size or ratio change waits for the paint's end
};

// A windowed control that paints itself: Paint draws on Canvas (client
// coordinates) while WM_PAINT runs.
class TCustomControl : public TWinControl {
public:
    using TWinControl::TWinControl;
    TCanvas* Canvas() const { return FCanvas; }
    TNotifyEvent OnPaint;
    // Taking or losing the focus paints the window again: a control that
    // shows its focus shows the change at once.
    void Dispatch(TMessage& AMessage) override;

protected:
    virtual void Paint();
    void PaintWindow(TCanvas& ACanvas) override;

private:
    TCanvas* FCanvas = nullptr;
};

}  // namespace vx
