/*
 * Keeps the state of a windowless control and paints it on canvases its host lends. One flag byte
 * steers the painting: GetCanvas picks the alternate canvas when the hot or direct bit is set, so
 * changing the hot bit also changes where the next drawing goes. State setters and mouse handlers
 * that need a repaint call Redessiner, which fills the background, then reaches the descendant's
 * Dessiner through Rafraichir and SetEtatSurvol. MouseDown must come before Click, which fires
 * FOnClick and ends the press through MouseUp. Painting and measuring run inside CanvasRendu,
 * because SetPosition may read its background colour from the brush the host left.
 */
#include "ui/controls/dessines/DrawControls.h"

#include <cmath>
#include <optional>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/icones/GardeCanvas.h"
#include "ui/window/controles/Composant.h"

namespace vx {

// The order of the tests sets the priority. A pressed, latched control gives FBITI_Down whether
// hot or not; once released it gives FBITI_DownMouseOn if hot.
EnumFBITypeImage TypeImageSelonEtat(bool AEnabled, bool APressed, bool ADown, bool AHot) {
    if (!AEnabled) return FBITI_Disabled;
    if (APressed) return ADown ? FBITI_Down : FBITI_Click;
    if (ADown) return AHot ? FBITI_DownMouseOn : FBITI_Down;
    return AHot ? FBITI_MouseOn : FBITI_Normal;
}

namespace {

// Runs AFaire and gives the canvas (when there is one) its pen, brush and
// font back: the canvases a drawn control paints and measures on are its
// host's, and the next control placed without a client colour reads its
// background from the brush left there.
template <class F>
decltype(auto) CanvasRendu(TCanvas* ACanvas, F&& AFaire) {
    // The guard is destroyed only after AFaire's result has been computed, so a measurement is
    // finished before the font goes back. With a null canvas AFaire still runs, and must cope with
    // that itself.
    std::optional<TGardeCanvas> garde;
    if (ACanvas) garde.emplace(*ACanvas);
    return AFaire();
}

}  // namespace

TDrawControl::TDrawControl(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas, bool ADirect,
                           TCursor ACursor)
    : Implements(false),
      FFlags(ADirect ? kDrawControlDirect : 0),
      FCanvas(ACanvas),
      FAltCanvas(AAltCanvas),
      FHost(AHost),
      FCursor(ACursor) {
    MesurerCaractere();
}

void TDrawControl::AfterConstruction() {
    Implements::AfterConstruction();
    // Called here and not in the constructor, where a virtual call would not reach a descendant's
    // override.
    Initialiser();
}

void TDrawControl::BeforeDestruction() {
    Implements::BeforeDestruction();
    Declencher(FOnDestroy, this);
    Finaliser();
}

// Reads the two canvases directly, not through GetCanvas, so the hot flag has no influence on the
// measurement. Without a canvas the previous FCharSize stays.
void TDrawControl::MesurerCaractere() {
    TCanvas* canvas = FCanvas ? FCanvas : FAltCanvas;
    if (!canvas) return;
    const TPoint etendue = canvas->TextExtent(u"0");
    FCharSize = {etendue.X, etendue.Y};
}

TCursor TDrawControl::GetCursor() {
    return GetEnabled() ? FCursor : crDefault;
}

TColor TDrawControl::GetCouleurFondCanvas() {
    TCanvas* canvas = GetCanvas();
    if (!canvas || canvas->Brush.Style == bsClear) return clNone;
    return canvas->Brush.Color;
}

void TDrawControl::DessinerFond() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    PreparerPinceauFond(*canvas);
    canvas->FillRect(GetBoundsRect());
}

void TDrawControl::PreparerPinceauFond(TCanvas& ACanvas) {
    const TColor fond = FColors.FClientColor;
    ACanvas.Brush.Color = fond != clNone ? fond : VXJeuxCouleurs::CouleurFond();
    ACanvas.Brush.Style = bsSolid;
}

// Zero stands for automatic, so a control cannot be given an explicit width of 0.
int TDrawControl::GetWidth() {
    return FWidth != 0 ? FWidth : GetLargeurAuto();
}

TRect TDrawControl::GetBoundsRect() {
    const TPoint p = GetPosition();
    return {p.X, p.Y, p.X + GetWidth(), p.Y + GetHeight()};
}

void TDrawControl::SetPosition(const TPoint& P) {
    if (FOnCanMove && !FOnCanMove(this)) return;
    FPosition = P;
    // An inherited colour is taken again at each accepted move; one set by SetCouleurs is left
    // alone. A clear brush gives clNone, which PreparerPinceauFond turns into the skin's
    // background.
    if (!FClientColorSet) FColors.FClientColor = GetCouleurFondCanvas();
    if ((FFlags & (kDrawControlSurvol | kDrawControlDirect)) == 0) Redessiner();
}

void TDrawControl::SetCaption(const String& AValue) {
    if (AValue == FCaption) return;
    FCaption = AValue;
    Redessiner();
}

void TDrawControl::SetEnabled(bool AValue) {
    FEnabled = AValue;
    Redessiner();
}

void TDrawControl::SetVisible(bool AValue) {
    FVisible = AValue;
    SetHot(false);
}

// The size goes first because SetPosition may repaint at once, using the bounds.
void TDrawControl::SetBoundsRect(const TRect& R) {
    SetWidth(R.Largeur());
    SetHeight(R.Hauteur());
    SetPosition({R.Left, R.Top});
}

void TDrawControl::SetBounds(int X, int Y, int AWidth, int AHeight) {
    SetBoundsRect({X, Y, X + AWidth, Y + AHeight});
}

void TDrawControl::Redessiner() {
    if (!GetVisible()) return;
    if (FOnCanPaint && !FOnCanPaint(this)) return;
    CanvasRendu(GetCanvas(), [this] { DessinerFond(); });
    // Rafraichir sets the hot flag from FPressed, so a control that is hovered but not pressed
    // returns to its normal look here.
    Rafraichir();
    Declencher(FOnAfterPaint, this);
}

void TDrawControl::MouseDown(TShiftState /*AShift*/, int X, int Y) {
    if (!GetEnabled()) {
        AnnulerAppui();
        return;
    }
    FPressed = true;
    FPressPoint = {X, Y};
    Redessiner();
}

void TDrawControl::MouseMove(TShiftState /*AShift*/, int /*X*/, int /*Y*/) {
    SetHot(true);
}

bool TDrawControl::MouseUp(TShiftState /*AShift*/, int /*X*/, int /*Y*/) {
    const bool etaitAppuye = FPressed;
    if (etaitAppuye) {
        // The press and the hot flag are cleared before the repaint, so a control that is not
        // direct paints its released look on the normal canvas.
        AnnulerAppui();
        Redessiner();
    }
    return etaitAppuye;
}

int TDrawControl::GetLargeurNaturelle() {
    return CanvasRendu(GetCanvas(), [this] { return MesurerLargeurNaturelle(); });
}

String TDrawControl::GetHintAt(int X, int Y) {
    return CanvasRendu(GetCanvas(), [&] { return MesurerBulle(X, Y); });
}

String TDrawControl::MesurerBulle(int /*X*/, int /*Y*/) {
    return GetHintTexte(FHint, FCaption, FTextRect);
}

void TDrawControl::Click() {
    if (!GetEnabled() || !FPressed) return;
    // Copied before the handler runs, since anything that cancels the press resets FPressPoint to
    // (-1, -1).
    const TPoint point = FPressPoint;
    // Released whatever the handler does.
    TGardeSortie relache([&] { MouseUp(ssLeft, point.X, point.Y); });
    Declencher(FOnClick, this);
}

void TDrawControl::AfficherEnfonce() {
    FForcedDown = true;
    SetEtatSurvol(true, FCharSize);
}

void TDrawControl::AfficherRelache() {
    FForcedDown = false;
    SetEtatSurvol(false, FCharSize);
}

TCanvas* TDrawControl::GetCanvas() {
    return (FFlags & (kDrawControlSurvol | kDrawControlDirect)) != 0 ? FAltCanvas : FCanvas;
}

bool TDrawControl::ContientPoint(const TPoint& P) {
    if (!GetVisible()) return false;
    const TRect r = GetBoundsRect();
    // Right and bottom edges are excluded: at Left 10 with a width of 20, X is accepted from 10 to
    // 29. An empty rectangle contains no point.
    return P.X >= r.Left && P.X < r.Right && P.Y >= r.Top && P.Y < r.Bottom;
}

void TDrawControl::SetHot(bool AHot) {
    if (AHot)
        FFlags |= kDrawControlSurvol;
    else
        FFlags &= static_cast<std::uint8_t>(~kDrawControlSurvol);
}

void TDrawControl::SetEtatSurvol(bool AHot, const TSize& ACharSize) {
    FCharSize = ACharSize;
    if (!GetVisible()) return;
    // The flag must be set before GetCanvas is called below, as it decides which canvas is saved
    // and painted.
    SetHot(AHot);
    // Emptied so that a later hint is not judged against the text rectangle of an earlier drawing;
    // Dessiner has to fill it again.
    FTextRect = {};
    CanvasRendu(GetCanvas(), [this] { Dessiner(); });
}

// Writes FPosition directly: SetPosition would ask FOnCanMove, take a new background colour and
// perhaps repaint. Only the position is restored; the hot flag and FTextRect stay as this drawing
// left them.
void TDrawControl::DessinerA(const TPoint& P, bool AHot) {
    const TPoint position = FPosition;
    FPosition = P;
    TGardeSortie retour([&] { FPosition = position; });
    SetEtatSurvol(AHot, FCharSize);
}

void TDrawControl::Rafraichir() {
    if (GetVisible()) SetEtatSurvol(FPressed, FCharSize);
}

void TDrawControl::AnnulerAppui() {
    FPressed = false;
    FPressPoint = {-1, -1};
    SetHot(false);
}

void TDrawControl::PreparerCanvas() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    if (FOnPrepareFont)
        Declencher(FOnPrepareFont, this);
    else
        VXJeuxCouleurs::InitialiserPoliceStandard(&canvas->Font);
    // Colours are applied after the font setup so that they override it. A client colour without a
    // font colour gets a contrasting text colour.
    if (FColors.FFontColor != clNone) canvas->Font.SetColor(FColors.FFontColor);
    if (FColors.FClientColor != clNone) {
        canvas->Brush.Color = FColors.FClientColor;
        if (FColors.FFontColor == clNone)
            canvas->Font.SetColor(CouleurTexteContrastee(FColors.FClientColor));
    }
    if (FColors.FBorderColor != clNone) canvas->Pen.Color = FColors.FBorderColor;
    // FFontSize starts at 0, so the first preparation with a nonzero size measures the text. Later
    // only a change of size does; a change of style or face alone does not.
    if (canvas->Font.Size() != FFontSize) {
        FFontSize = canvas->Font.Size();
        CalculerTailleTexte();
    }
}

// Truncates towards zero: 3 at a zoom of 1.5 is 4.5 and gives 4.
int TDrawControl::Zoomer(int AValue) {
    if (!FOnGetZoom) return AValue;
    return static_cast<int>(std::trunc(FOnGetZoom(this) * AValue));
}

int TDrawControl::GetLargeurAuto() {
    if (FPreferredWidth < 1) return GetLargeurNaturelle();
    return Zoomer(VXDPI::ValeurSelonHauteurPolice(FPreferredWidth));
}

TColor TDrawControl::CouleurPolice(bool AEnabled) {
    if (FColors.FFontColor != clNone) return FColors.FFontColor;
    return VXJeuxCouleurs::CouleurTexte(AEnabled);
}

String TDrawControl::GetHintTexte(const String& AHint, const String& ACaption, const TRect& ARect) {
    CalculerTailleTexte();
    if (!AHint.empty()) return AHint;
    TCanvas* canvas = GetCanvas();
    // A text exactly as wide as the rectangle counts as cut. An empty rectangle therefore always
    // yields the caption.
    if (canvas && canvas->TextWidth(ACaption) >= ARect.Largeur()) return ACaption;
    return {};
}

// Passing clNone as client colour makes the control inherit its background again from the next
// accepted SetPosition.
void TDrawControl::SetCouleurs(const TCtrlColors& AColors) {
    FColors = AColors;
    FClientColorSet = AColors.FClientColor != clNone;
}

void TDrawControl::SetCanvas(TCanvas* ACanvas, TCanvas* AAltCanvas) {
    FCanvas = ACanvas;
    FAltCanvas = AAltCanvas;
    MesurerCaractere();
}

// Only as current as the last SetZoneHote: the host must give the origin again after its window
// moves.
TPoint TDrawControl::GetPositionEcran() {
    const TRect r = GetBoundsRect();
    return {FHostOrigin.X + r.Left, FHostOrigin.Y + r.Top};
}

TRect TDrawControl::GetRectEcran() {
    const TPoint p = GetPositionEcran();
    return {p.X, p.Y, p.X + GetWidth(), p.Y + GetHeight()};
}

TPoint TDrawControl::GetPointSousControle() {
    const TPoint p = GetPositionEcran();
    return {p.X, p.Y + GetHeight()};
}

int HauteurUneLigneDessinee(TDrawControl& AControle) {
    // Prepared only to be measured: the canvas is given back.
    CanvasRendu(AControle.GetCanvas(), [&] { AControle.PreparerCanvas(); });
    // The character height is the stored FCharSize, which PreparerCanvas does not measure again.
    // With "0" 16 high and a scaled margin of 4, the result is 2 * 4 + 16 = 24.
    return 2 * VXDPI::ValeurSelonHauteurPolice(AControle.Zoomer(2)) + AControle.CharSize().cy;
}

void TTransparentZoneClick::SetZone(int X, int Y, int AWidth, int AHeight) {
    SetVisible(true);
    SetWidth(AWidth);
    SetHeight(AHeight);
    SetPosition({X, Y});
}

void TTransparentZoneClick::SetZoneRect(const TRect& R) {
    SetZone(R.Left, R.Top, R.Largeur(), R.Hauteur());
}

}  // namespace vx
