#include "ui/window/controles/Controle.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/window/Dpi.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(kDpiReference), FCurrentPPI(kDpiReference) {}

TControl::~TControl() {
    Destroying();
    if (ControleCapture() == this) ReleaseCapture();
    OublierControleSouris(this);
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this) return;
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

TCustomForm* TControl::FormeParente() const {
    const TControl* c = this;
    while (c->FParent) c = c->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

TWinControl* TControl::FenetreHote() const {
    if (auto* w = dynamic_cast<TWinControl*>(const_cast<TControl*>(this))) return w;
    return FParent;
}

void TControl::ContraindreTaille(int& ALargeur, int& AHauteur) const {
    const auto& c = FConstraints;
    if (c.MaxWidth > 0) ALargeur = std::min(ALargeur, c.MaxWidth);
    if (c.MaxHeight > 0) AHauteur = std::min(AHauteur, c.MaxHeight);
    ALargeur = std::max(ALargeur, c.MinWidth);
    AHauteur = std::max(AHauteur, c.MinHeight);
    ALargeur = std::max(ALargeur, 0);
    AHauteur = std::max(AHauteur, 0);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    ContraindreTaille(AWidth, AHeight);
    if (AWidth != FWidth || AHeight != FHeight) {
        int l = AWidth, h = AHeight;
        if (CanResize(l, h)) {
            AWidth = l;
            AHeight = h;
            ContraindreTaille(AWidth, AHeight);
        } else {
            AWidth = FWidth;
            AHeight = FHeight;
        }
    }
    const bool parAlignement = FParent && FParent->AlignementEnCours();
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool tailleChangee = AWidth != FWidth || AHeight != FHeight;
    // Without a window, the control is pixels of its parent: where it was
    // and where it goes are painted again. A window moves by itself.
    const bool graphique = !dynamic_cast<TWinControl*>(this);
    if (graphique) InvaliderPlace();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!parAlignement) MemoriserAncrage();  // placed by hand: the anchors start from here
    BoundsChanged();
    if (tailleChangee) Resize();
    if (!parAlignement) RequestAlign();
    if (graphique) InvaliderPlace();
}

void TControl::SetClientSize(int ALargeur, int AHauteur) {
    const TRect client = ClientRect();
    SetBounds(FLeft, FTop, FWidth + ALargeur - client.Largeur(),
              FHeight + AHauteur - client.Hauteur());
}

TPoint TControl::ClientOrigin() const {
    if (!FParent) return {FLeft, FTop};
    const TPoint o = FParent->ClientOrigin();
    return {o.X + FLeft, o.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint P) const {
    const TPoint o = ClientOrigin();
    return {P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint P) const {
    const TPoint o = ClientOrigin();
    return {P.X - o.X, P.Y - o.Y};
}

void TControl::SetAlign(TAlign AAlign) {
    if (FAlign == AAlign) return;
    const TAlign ancien = FAlign;
    FAlign = AAlign;
    // The bands change: every child is aligned again.
    if (FParent) FParent->FAlignementComplet = false;
    if (ancien != alNone || AAlign != alNone) RequestAlign();
}

void TControl::SetAlignWithMargins(bool A) {
    if (FAlignWithMargins == A) return;
    FAlignWithMargins = A;
    RequestAlign();
}

void TControl::SetMargins(const TMargins& AMarges) {
    if (FMargins == AMarges) return;
    FMargins = AMarges;
    if (FAlignWithMargins) RequestAlign();
}

void TControl::SetAnchors(TAnchors AAnchors) {
    FAnchors = AAnchors;
    MemoriserAncrage();
}

void TControl::MemoriserAncrage() {
    FAncrageConnu = false;
    if (!FParent) return;
    const TRect client = FParent->ClientRect();
    if (client.Largeur() <= 0 && client.Hauteur() <= 0)
        return;  // measured once the parent has a size
    FOrigineAncrage = BoundsRect();
    FTailleParentAncrage = {client.Largeur(), client.Hauteur()};
    FAncrageConnu = true;
}

void TControl::SetConstraints(const TSizeConstraints& AContraintes) {
    FConstraints = AContraintes;
    SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetAutoSize(bool A) {
    if (FAutoSize == A) return;
    FAutoSize = A;
    if (A) AjusterTaille();
}

void TControl::RequestAlign() {
    if (FParent) FParent->AlignerControle(this);
}

bool TControl::CanAutoSize(int& /*ANouvelleLargeur*/, int& /*ANouvelleHauteur*/) {
    return false;
}

bool TControl::CanResize(int& /*ANouvelleLargeur*/, int& /*ANouvelleHauteur*/) {
    return true;
}

void TControl::AjusterTaille() {
    if (!FAutoSize || FAjustementTaille) return;
    int l = FWidth, h = FHeight;
    if (!CanAutoSize(l, h)) return;
    FAjustementTaille = true;
    SetBounds(FLeft, FTop, l, h);
    FAjustementTaille = false;
}

void TControl::SetVisible(bool AVisible) {
    if (FVisible == AVisible) return;
    VisibleChanging();
    FVisible = AVisible;
    Perform(CM_VISIBLECHANGED, AVisible ? 1 : 0, 0);
    RequestAlign();
}

void TControl::SetEnabled(bool AEnabled) {
    if (FEnabled == AEnabled) return;
    FEnabled = AEnabled;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

bool TControl::Showing() const {
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetColor(TColor ACouleur) {
    FParentColor = false;
    if (FColor == ACouleur) return;
    FColor = ACouleur;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool A) {
    FParentColor = A;
    if (A && FParent) {
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED, 0, 0);
    }
}

void TControl::SetParentFont(bool A) {
    FParentFont = A;
    if (A && FParent) {
        FFont = FParent->Font();
        Perform(CM_FONTCHANGED, 0, 0);
    }
}

void TControl::SetCaption(String ATexte) {
    if (FCaption == ATexte) return;
    FCaption = std::move(ATexte);
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::ChangeScale(int AM, int AD) {
    if (AM == AD || AM <= 0 || AD <= 0) return;
    auto e = [&](int v) { return MulDiv(v, AM, AD); };
    FMargins = {e(FMargins.Left), e(FMargins.Top), e(FMargins.Right), e(FMargins.Bottom)};
    auto c = FConstraints;
    FConstraints = {e(c.MinWidth), e(c.MinHeight), e(c.MaxWidth), e(c.MaxHeight)};
    FCurrentPPI = MulDiv(FCurrentPPI, AM, AD);
    SetBounds(e(FLeft), e(FTop), e(FLeft + FWidth) - e(FLeft), e(FTop + FHeight) - e(FTop));
    // The font keeps its size in points at the new resolution; one taken
    // from the parent follows the parent's (a control without a parent has
    // its own, whatever it says).
    FFont.SetPixelsPerInch(FCurrentPPI);
    if (!FParentFont || !FParent) {
        FFont.SetHeight(e(FFont.Height()));
        Perform(CM_FONTCHANGED, 0, 0);
    }
}

LRESULT TControl::Perform(std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam) {
    TMessage message{AMsg, AWParam, ALParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& AMessage) {
    Dispatch(AMessage);
}

void TControl::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_MOUSEWHEEL:
            SourisMessage(AMessage);
            return;
        case CM_MOUSEENTER:
            Declencher(OnMouseEnter, this);
            return;
        case CM_MOUSELEAVE:
            Declencher(OnMouseLeave, this);
            return;
        case CM_VISIBLECHANGED:
            VisibleChanged();
            return;
        case CM_ENABLEDCHANGED:
            EnabledChanged();
            return;
        case CM_COLORCHANGED:
        case CM_FONTCHANGED:
        case CM_TEXTCHANGED:
            Invalidate();
            return;
        default:
            DefaultHandler(AMessage);
    }
}

void TControl::DefaultHandler(TMessage& AMessage) {
    // A context menu nobody opened is the parent window's to open (a form
    // leaves it): the window system's default handling.
    if (AMessage.Msg == WM_CONTEXTMENU && AMessage.Result == 0 && FParent)
        AMessage.Result = FParent->Perform(WM_CONTEXTMENU, AMessage.WParam, AMessage.LParam);
}

void TControl::SourisMessage(TMessage& M) {
    const int x = LoWord(M.LParam), y = HiWord(M.LParam);
    const auto shift = static_cast<TShiftState>(M.WParam);
    auto bouton = [&](std::uint32_t AGauche, std::uint32_t ADroit) {
        return M.Msg == AGauche ? mbLeft : M.Msg == ADroit ? mbRight : mbMiddle;
    };
    switch (M.Msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const auto b = bouton(WM_LBUTTONDOWN, WM_RBUTTONDOWN);
            if (b == mbLeft && (ControlStyle & csClickEvents)) FCliquant = true;
            if (ControlStyle & csCaptureMouse) SetMouseCapture(true);
            MouseDown(b, shift, x, y);
            return;
        }
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            const auto b = bouton(WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK);
            if (ControlStyle & csCaptureMouse) SetMouseCapture(true);
            if (b == mbLeft && (ControlStyle & csClickEvents)) DblClick();
            MouseDown(b, shift | ssDouble, x, y);
            return;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            const auto b = bouton(WM_LBUTTONUP, WM_RBUTTONUP);
            if (MouseCapture()) SetMouseCapture(false);
            const bool clic = b == mbLeft && FCliquant;
            if (b == mbLeft) FCliquant = false;
            MouseUp(b, shift, x, y);
            if (clic && x >= 0 && y >= 0 && x < FWidth && y < FHeight) Click();
            return;
        }
        case WM_MOUSEMOVE:
            MouseMove(shift, x, y);
            return;
        case WM_MOUSEWHEEL: {
            const TPoint p{LoWord(M.LParam), HiWord(M.LParam)};
            M.Result = DoMouseWheel(static_cast<TShiftState>(M.WParam & 0xFFFF),
                                    HiWord(static_cast<std::intptr_t>(M.WParam)), p)
                           ? 1
                           : 0;
            return;
        }
        default:
            return;
    }
}

bool TControl::MouseCapture() const {
    return ControleCapture() == this;
}

void TControl::SetMouseCapture(bool ACapture) {
    if (ACapture)
        SetCapture(this);
    else if (MouseCapture())
        ReleaseCapture();
}

void TControl::Click() {
    Declencher(OnClick, this);
}

void TControl::DblClick() {
    Declencher(OnDblClick, this);
}

void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    Declencher(OnMouseDown, this, AButton, AShift, X, Y);
}

void TControl::MouseMove(TShiftState AShift, int X, int Y) {
    Declencher(OnMouseMove, this, AShift, X, Y);
}

void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    Declencher(OnMouseUp, this, AButton, AShift, X, Y);
}

bool TControl::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    bool traite = false;
    Declencher(OnMouseWheel, this, AShift, ADelta, APoint, traite);
    return traite;
}

void TControl::Resize() {
    Declencher(OnResize, this);
}

void TControl::VisibleChanged() {
    // Shown or hidden, its place on the parent is painted again.
    if (FParent) {
        const TRect place = BoundsRect();
        FParent->InvalidateRect(&place, true);
    }
}

void TControl::InvaliderPlace() {
    if (!FParent || !FVisible) return;
    const TRect place = BoundsRect();
    FParent->InvalidateRect(&place, !(ControlStyle & csOpaque));
}

void TControl::EnabledChanged() {
    Invalidate();
}

void TControl::Invalidate() {
    InvaliderPlace();
}

void TGraphicControl::Peindre(TCanvas& ACanvas) {
    FCanvas = &ACanvas;
    // The canvas is the paint's only: never kept past it.
    TGardeSortie oubli([this] { FCanvas = nullptr; });
    Paint();
}

}  // namespace vx
