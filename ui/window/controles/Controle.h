#pragma once
// TControl: a control placed in a windowed parent, with its messages.
//
// Geometry is in the parent's client coordinates. Property changes raise
// the CM_ notifications through the control's own WndProc. Messages go
// WndProc → Dispatch → DefaultHandler: a derived class acts before or after
// the inherited handling by overriding WndProc or Dispatch and calling its
// base where it wants to.
//
//   void TMaGrille::Dispatch(TMessage& M) {
//       if (M.Msg == WM_TIMER) { Avancer(); return; }   // instead of the inherited
//       TCustomControl::Dispatch(M);
//   }
//
// Mouse messages carry the client point in LParam (MakeLParam(X, Y)) and
// the TShiftState in WParam. A TGraphicControl has no window: its parent
// paints it and routes the mouse to it.

#include <functional>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Messages.h"
#include "ui/window/Touches.h"
#include "ui/window/controles/Composant.h"
#include "ui/window/controles/Geometrie.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

class TWinControl;
class TCustomForm;
class TControl;

using TNotifyEvent = std::function<void(TControl* ASender)>;
using TMouseEvent =
    std::function<void(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TControl* ASender, TShiftState AShift, int X, int Y)>;
using TMouseWheelEvent = std::function<void(TControl* ASender, TShiftState AShift, int ADelta,
                                            TPoint APoint, bool& AHandled)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // Parent: the windowed control this one sits in (nullptr: none).
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // The form this control is in (itself for a form); nullptr when none.
    TCustomForm* FormeParente() const;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int V) { SetBounds(V, FTop, FWidth, FHeight); }
    void SetTop(int V) { SetBounds(FLeft, V, FWidth, FHeight); }
    void SetWidth(int V) { SetBounds(FLeft, FTop, V, FHeight); }
    void SetHeight(int V) { SetBounds(FLeft, FTop, FWidth, V); }
    // Constraints apply, then CanResize may change or refuse the size.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Largeur(), R.Hauteur()); }
    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().Largeur(); }
    int ClientHeight() const { return ClientRect().Hauteur(); }
    void SetClientSize(int ALargeur, int AHauteur);
    // The client area's top-left corner in screen coordinates.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint P) const;
    TPoint ScreenToClient(TPoint P) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign AAlign);
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool A);
    const TMargins& Margins() const { return FMargins; }
    void SetMargins(const TMargins& AMarges);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors AAnchors);
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& AContraintes);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool A);
    // Asks the parent to align its children again (this one moved or changed).
    virtual void RequestAlign();

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool AVisible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AEnabled);
    // Visible, and every parent up to a top-level window showing.
    virtual bool Showing() const;

    TColor Color() const { return FColor; }
    void SetColor(TColor ACouleur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool A);
    // The font; after changing it, FontChanged tells the control (and the
    // children that take their parent's font).
    TFont& Font() { return FFont; }
    void FontChanged() {
        FParentFont = false;
        Perform(CM_FONTCHANGED, 0, 0);
    }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool A);
    const String& Caption() const { return FCaption; }
    void SetCaption(String ATexte);
    const String& Text() const { return Caption(); }
    void SetText(String ATexte) { SetCaption(std::move(ATexte)); }
    String Hint;
    bool ShowHint = false;
    TControlStyle ControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;
    // The mouse cursor over the control (crDefault: the window's usual one).
    TCursor Cursor = crDefault;
    // The resolution the control's sizes are in. A control is made at the
    // design resolution, 96 DPI (its sizes and font are written for it);
    // it takes its parent's when it is put in it, and a top-level window
    // takes the screen's when its window is made, by ChangeScale.
    int CurrentPPI() const { return FCurrentPPI; }
    // Scales bounds, margins, constraints and a font of its own by AM / AD
    // (children too); a factor of 0 or less is ignored.
    virtual void ChangeScale(int AM, int AD);

    // The message through WndProc; returns its Result.
    LRESULT Perform(std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam);
    virtual void WndProc(TMessage& AMessage);
    virtual void Dispatch(TMessage& AMessage);
    virtual void DefaultHandler(TMessage& AMessage);

    virtual void Invalidate();
    virtual void Update() {}
    virtual void Repaint() {
        Invalidate();
        Update();
    }

    // Mouse capture: whether the mouse is held by this control.
    bool MouseCapture() const;
    void SetMouseCapture(bool ACapture);

    TNotifyEvent OnClick, OnDblClick, OnResize, OnMouseEnter, OnMouseLeave;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;

    virtual void Click();
    virtual void DblClick();

protected:
    virtual void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y);
    virtual void MouseMove(TShiftState AShift, int X, int Y);
    virtual void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y);
    // Wheel: ADelta is 120 per notch; True when handled.
    virtual bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint);
    virtual void Resize();
    // The size auto-size wants (True when it has one).
    virtual bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur);
    // May change the size asked for, or refuse it (False).
    virtual bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur);
    void AjusterTaille();
    // The bounds are already stored; a windowed control moves its window.
    virtual void BoundsChanged() {}
    // Before the visibility changes (a form may still refuse by raising).
    virtual void VisibleChanging() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    // Where this control's painting and mouse go in the window that holds it.
    TWinControl* FenetreHote() const;

    void SetCurrentPPI(int APpi) { FCurrentPPI = APpi; }
    // The starting visibility (forms start hidden), with no notification.
    void VisibiliteInitiale(bool AVisible) { FVisible = AVisible; }

private:
    friend class TWinControl;
    void SourisMessage(TMessage& AMessage);
    // Its place on the parent is to be painted again (a control without a
    // window is pixels of its parent).
    void InvaliderPlace();
    void ContraindreTaille(int& ALargeur, int& AHauteur) const;
    // The anchors measure from the bounds and the parent's client size now.
    void MemoriserAncrage();

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FAlignWithMargins = false;
    TMargins FMargins;
    TAnchors FAnchors = akLeft | akTop;
    TSizeConstraints FConstraints;
    bool FAutoSize = false;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    bool FParentFont = true;
    TFont FFont;
    String FCaption;
    int FCurrentPPI;
    bool FCliquant = false;  // a left press began here and has not been released
    bool FAjustementTaille = false;
    // Where the anchors keep the control: its bounds and the parent's client
    // size when they were last set by hand.
    TRect FOrigineAncrage;
    TPoint FTailleParentAncrage;
    bool FAncrageConnu = false;
};

// A control without a window of its own, painted by its parent.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    // The canvas while Paint runs (client coordinates); nullptr otherwise.
    TCanvas* Canvas() const { return FCanvas; }
    // Called by the parent with its canvas moved to this control's corner.
    void Peindre(TCanvas& ACanvas);

protected:
    virtual void Paint() {}

private:
    TCanvas* FCanvas = nullptr;
};

}  // namespace vx
