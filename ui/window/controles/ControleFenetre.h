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
// Painting: each window keeps a persistent image. Its paint event only
// copies that image to the screen, after WM_NCPAINT and WM_PAINT have drawn
// it anew when it was invalidated. CanvasFenetre draws on the image at any
// time (hover frames, feedback drawn outside painting) and shows the result
// at the next paint event.
//
// Children are aligned by the rules of AlignControls (Alignement.cpp), not
// by Qt's layouts: the system moves controls by coordinates.

#include <QWidget>
#include <memory>
#include <vector>

#include "ui/window/Bitmap.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/messages/Fenetres.h"

class QKeyEvent;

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
    void Invalidate() override;
    void Update() override;
    // The window's image, window coordinates (frame included).
    TCanvas& CanvasFenetre();
    // Draws the image anew when invalidated (called by the paint event).
    void PeindreSurface();
    const QImage& ImageSurface() const { return FSurface.Image(); }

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

private:
    friend class TControl;
    void AlignerControle(TControl* AControl);
    void PlacerAncres(const TPoint& ATailleClient);
    void AlignerSelon(TAlign AAlign, TControl* AControl, TRect& ARect);
    void CreerFenetresEnfants();
    TRect CalculerCadre();
    void PeindreFenetre();

    HWND FHandle = 0;
    QWidget* FWidget = nullptr;  // owned while the window exists
    std::vector<TControl*> FControles;
    std::vector<TWinControl*> FOrdreTabulation;
    TPadding FPadding;
    int FAlignDesactive = 0;
    bool FAlignementEnAttente = false;
    bool FAlignementEnCours = false;
    bool FSynchroWidget = false;
    TRect FCadre;
    TBitmap FSurface;
    bool FSurfaceAJour = false;
};

// A windowed control that paints itself: Paint draws on Canvas (client
// coordinates) while WM_PAINT runs.
class TCustomControl : public TWinControl {
public:
    using TWinControl::TWinControl;
    TCanvas* Canvas() const { return FCanvas; }
    TNotifyEvent OnPaint;

protected:
    virtual void Paint();
    void PaintWindow(TCanvas& ACanvas) override;

private:
    TCanvas* FCanvas = nullptr;
};

}  // namespace vx
