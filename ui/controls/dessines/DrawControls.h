#pragma once
// Drawn controls: windowless controls that a host window creates, places
// inside its client area, paints on its own canvases and feeds with the
// mouse events that fall on them (list cells, double-buffered controls,
// the spell-checking editor).
//
// A drawn control paints on one of two canvases lent by its host: the
// normal one (the host's buffer) and the alternate one (the host's window
// image, where a hover or press look reaches the screen without the host
// redrawing its buffer). The alternate one is used while the control is
// hot, or always for a direct control.
//
// The host's side of the contract (HoteDrawControls.h does it):
// 1. create the control with both canvases, the direct flag and the
//    cursor, set the host callbacks, hold it in an owning list;
// 2. before painting, give every control the origin of its client area on
//    screen (SetZoneHote) and hide them all;
// 3. while painting, size and place each control it shows (SetWidth,
//    SetHeight, SetPosition), show it and give it its colours, then paint
//    each visible one with SetEtatSurvol(False, its extent of "0");
// 4. route the mouse: a press to MouseDown of the first visible, enabled
//    control under it (kept as captured when CaptureSouris); a move to
//    MouseLeave / MouseEnter and the hot look when the control under the
//    mouse changes, then MouseMove and the cursor of GetCursorAt; moves
//    with the button down to the captured control when its AccepterPoint
//    takes the point; a release to Click;
// 5. on a hint request over a control, show GetHintAt at that point.
//
// States: enabled, visible (False at creation: the host shows what it
// places), hot, pressed (with the point of the press) and forced down (by
// a command object through IActionCmd).

#include <cstdint>
#include <functional>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/dessines/I_ActionCommande.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/Touches.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

class TWinControl;
class TDrawControl;

// Host callbacks; an absent one answers yes (may paint, may move), a zoom
// of 1, or the standard skin font.
using TDrawControlTest = std::function<bool(TDrawControl* AControl)>;
using TDrawControlEvent = std::function<void(TDrawControl* AControl)>;
using TDrawControlZoom = std::function<double(TDrawControl* AControl)>;

// Bits of the drawing flags.
inline constexpr std::uint8_t kDrawControlSurvol = 2;  // hot
inline constexpr std::uint8_t kDrawControlDirect = 4;  // always on the alternate canvas

// The image of a button-like drawn control for its state: disabled wins,
// then a press (down when latched), then the latched and hover looks.
EnumFBITypeImage TypeImageSelonEtat(bool AEnabled, bool APressed, bool ADown, bool AHot);

class TDrawControl : public Implements<TObjetInterfacable, IActionCmd> {
public:
    // ACanvas is the host's buffer, AAltCanvas its window image (either may
    // be nil; "0" is measured on ACanvas, else on AAltCanvas). The host
    // owns the control (Possede<TDrawControl>); command objects may hold it
    // as IActionCmd meanwhile.
    TDrawControl(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas, bool ADirect,
                 TCursor ACursor);

    // Host callbacks, set when the host registers the control.
    TDrawControlTest FOnCanPaint;
    TDrawControlTest FOnCanMove;
    TDrawControlEvent FOnAfterPaint;
    TDrawControlZoom FOnGetZoom;
    // Sets the canvas font before painting (absent: the standard skin font).
    TDrawControlEvent FOnPrepareFont;
    // Fired by Click, with the control as sender.
    TNotifyEventCmd FOnClick;

    // Recomputes the text's size after a font change (nothing here).
    virtual void CalculerTailleTexte() {}
    // FCursor when enabled, else crDefault.
    virtual TCursor GetCursor();
    // The brush colour of the canvas painted on; clNone for a clear brush.
    virtual TColor GetCouleurFondCanvas();
    // Paints the control on GetCanvas.
    virtual void Dessiner() = 0;
    // Fills the bounds with the client colour (the skin's background when
    // there is none).
    virtual void DessinerFond();
    // A solid brush of the client colour, else the skin's background.
    void PreparerPinceauFond(TCanvas& ACanvas);
    virtual TPoint GetPosition() { return FPosition; }
    virtual String GetNom() { return FName; }
    virtual String GetCaption() { return FCaption; }
    virtual String GetHint() { return FHint; }
    virtual bool GetEnabled() { return FEnabled; }
    virtual bool GetVisible() { return FVisible; }
    virtual int GetInfo1() { return FInfo1; }
    virtual void* GetInfoObjet() { return FInfoObjet; }
    virtual int GetInfo2() { return FInfo2; }
    // The explicit width, else the automatic one.
    virtual int GetWidth();
    virtual int GetHeight() { return FHeight; }
    virtual TRect GetBoundsRect();
    virtual bool GetAvecMarges() { return FWithMargins; }
    // The width the content needs (MesurerLargeurNaturelle), the canvas
    // given back as it was.
    int GetLargeurNaturelle();
    virtual void SetAvecMarges(bool AValue) { FWithMargins = AValue; }
    // Refused when the host's FOnCanMove says no. Without a client colour
    // of its own the control takes the background the host just painted
    // under it; it repaints unless hot or direct.
    virtual void SetPosition(const TPoint& P);
    // Repaints when the text changes.
    virtual void SetCaption(const String& AValue);
    void SetHint(const String& AValue) override { FHint = AValue; }
    void SetEnabled(bool AValue) override;
    // Stores and clears the hot look; no repaint (the host repaints).
    void SetVisible(bool AValue) override;
    virtual void SetWidth(int AValue) { FWidth = AValue; }
    virtual void SetHeight(int AValue) { FHeight = AValue; }
    virtual void SetBoundsRect(const TRect& R);
    // Paints the background and the control, unless invisible or refused
    // by the host's FOnCanPaint; then tells the host.
    virtual void Redessiner();
    // Left press: pressed at (X, Y) and repainted; on a disabled control
    // the press is cancelled.
    virtual void MouseDown(TShiftState AShift, int X, int Y);
    // Hot; no repaint.
    virtual void MouseMove(TShiftState AShift, int X, int Y);
    // Ends a press and repaints; True when the control was pressed.
    virtual bool MouseUp(TShiftState AShift, int X, int Y);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // Whether a point (which a descendant may clamp) belongs to the control.
    virtual bool AccepterPoint(int& X, int& Y) { return ContientPoint({X, Y}); }
    // While the button is down the host sends the moves to this control.
    virtual bool CaptureSouris() { return true; }
    // The hint at a point (MesurerBulle), the canvas given back as it was.
    String GetHintAt(int X, int Y);
    virtual TCursor GetCursorAt(int /*X*/, int /*Y*/) { return GetCursor(); }
    // On a pressed, enabled control: FOnClick, then the end of the press
    // at the point it began, also when the handler raises.
    virtual void Click();

    // IActionCmd.
    void SetOnClick(TNotifyEventCmd AEvent) override { FOnClick = std::move(AEvent); }
    void SetShowHint(bool /*AValue*/) override {}
    void SetOnDestroy(TNotifyEventCmd AEvent) override { FOnDestroy = std::move(AEvent); }
    void AfficherEnfonce() override;
    void AfficherRelache() override;
    TRect GetRectEcran() override;
    TPoint GetPointSousControle() override;

    // The alternate canvas while hot or direct, else the normal one.
    TCanvas* GetCanvas();
    // Whether ACanvas is the control's normal canvas.
    bool UtiliseCanvas(const TCanvas* ACanvas) const { return ACanvas == FCanvas; }
    // Visible and P inside the bounds.
    bool ContientPoint(const TPoint& P);
    // Paints the control in its normal (False) or hover (True) look.
    void SetEtatSurvol(bool AHot, const TSize& ACharSize);
    // Paints the control as if it stood at P (alternate canvas
    // coordinates), then puts it back, also when painting raises.
    void DessinerA(const TPoint& P, bool AHot);
    // Paints again, with the hover look while pressed.
    void Rafraichir();
    void AnnulerAppui();
    // Sets the canvas's font and colours before painting or measuring.
    void PreparerCanvas();
    // AValue times the host's zoom, truncated.
    int Zoomer(int AValue);
    int GetLargeurAuto();
    // The font colour given, else the skin's main (enabled) or secondary
    // text colour.
    TColor CouleurPolice(bool AEnabled);
    String GetHintTexte(const String& AHint, const String& ACaption, const TRect& ARect);
    void SetCouleurs(const TCtrlColors& AColors);
    const TCtrlColors& GetCouleurs() const { return FColors; }
    void SetCanvas(TCanvas* ACanvas, TCanvas* AAltCanvas);
    // The origin of the host's client area on screen.
    void SetZoneHote(const TPoint& P) { FHostOrigin = P; }
    TPoint GetPositionEcran();
    void SetBounds(int X, int Y, int AWidth, int AHeight);

    TWinControl* Host() const { return FHost; }
    bool Pressed() const { return FPressed; }
    TPoint PressPoint() const { return FPressPoint; }
    bool ForcedDown() const { return FForcedDown; }
    bool Hot() const { return (FFlags & kDrawControlSurvol) != 0; }
    bool Direct() const { return (FFlags & kDrawControlDirect) != 0; }
    TSize CharSize() const { return FCharSize; }
    // The character extent the control is sized by: its host's font, which
    // the canvas may not hold yet when the host lays the control out.
    void SetCharSize(const TSize& ACharSize) { FCharSize = ACharSize; }
    const TRect& TextRect() const { return FTextRect; }
    void SetName(const String& AValue) { FName = AValue; }
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool AValue) { FAutoWidth = AValue; }
    bool FillWidth() const { return FFillWidth; }
    void SetFillWidth(bool AValue) { FFillWidth = AValue; }
    // The zone of its host the control lives in, as its host numbers them
    // (a list's grid: the ordinal of its TypeDrawCtrlKind, cells being 0);
    // 0 at creation.
    std::uint8_t GetKind() const { return FKind; }
    void SetKind(std::uint8_t AValue) { FKind = AValue; }
    // Whether the control reacts to the hover (True at creation), and
    // whether it is shown only while the mouse is over it.
    bool AvecSurvol() const { return FAvecSurvol; }
    void SetAvecSurvol(bool AValue) { FAvecSurvol = AValue; }
    bool VisibleAuSurvolSeul() const { return FVisibleAuSurvolSeul; }
    void SetVisibleAuSurvolSeul(bool AValue) { FVisibleAuSurvolSeul = AValue; }

protected:
    // What GetLargeurNaturelle and GetHintAt answer; they may set the
    // canvas's font to measure. The default hint: the explicit one, else
    // the caption when it did not fit where it was last drawn.
    virtual int MesurerLargeurNaturelle() = 0;
    virtual String MesurerBulle(int X, int Y);
    // Called at the end of construction, and when destruction begins.
    virtual void Initialiser() {}
    virtual void Finaliser() {}
    // FOnDestroy first, before anything goes, then Finaliser.
    void BeforeDestruction() override;
    void AfterConstruction() override;

    void SetHot(bool AHot);
    void MesurerCaractere();

    std::uint8_t FFlags = 0;
    TCanvas* FCanvas;
    TCanvas* FAltCanvas;
    TSize FCharSize;
    TSize FTextSize;
    TRect FTextRect;
    TPoint FPosition;
    TPoint FHostOrigin;
    int FFontSize = 0;
    bool FWithMargins = false;
    String FCaption;
    String FName;
    String FHint;
    bool FEnabled = true;
    bool FVisible = false;
    TWinControl* FHost;
    TCtrlColors FColors = TCtrlColors::CreateOne(clNone);
    bool FClientColorSet = false;
    int FWidth = 0;
    int FHeight = 0;
    // In 96-DPI pixels; 0: the natural width.
    int FPreferredWidth = 0;
    TCursor FCursor;
    bool FPressed = false;
    TPoint FPressPoint{-1, -1};
    bool FForcedDown = false;
    bool FAutoWidth = true;
    bool FFillWidth = false;
    TNotifyEventCmd FOnDestroy;
    void* FInfoObjet = nullptr;
    int FInfo1 = 0;
    int FInfo2 = 0;
    std::uint8_t FKind = 0;
    bool FAvecSurvol = true;
    bool FVisibleAuSurvolSeul = false;
};

// The height of a one-line drawn control: the height of "0" and a margin
// above and below that follows the font's height and the host's zoom.
int HauteurUneLigneDessinee(TDrawControl& AControle);

// An invisible clickable rectangle: it paints nothing and only turns clicks
// inside it into FOnClick.
class TTransparentZoneClick : public TDrawControl {
public:
    using TDrawControl::TDrawControl;

    void Dessiner() override {}
    void Redessiner() override {}
    int MesurerLargeurNaturelle() override { return 0; }
    // Visible, that size, at (X, Y).
    void SetZone(int X, int Y, int AWidth, int AHeight);
    void SetZoneRect(const TRect& R);
};

}  // namespace vx
