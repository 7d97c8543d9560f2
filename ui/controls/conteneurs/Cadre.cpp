/*
 * Paints a scrolling frame with its optional caption, then adds the skin holder and the life-cycle
 * events. Dispatch offers each message to FRedimension first; what is left may raise a scroll or
 * post-resize event and then goes on to the base class. The alignment and scaling overrides end in
 * AjusterBarresDefilement, so the bars are judged after the base class has done its layout. The
 * skin frame makes its holder during construction, before a parent or skin data can reach it.
 */
#include "ui/controls/conteneurs/Cadre.h"

#include "foundation/objects/GardeSortie.h"
#include "ui/controls/communs/EvenementDefilement.h"
#include "ui/controls/communs/MessagesRedimension.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

// TVXCustomFrame.

TVXCustomFrame::TVXCustomFrame(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    VXDPI::PreparerControleSkin(this, StyleElementsClientBordure);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    ControlStyle &= static_cast<TControlStyle>(~csParentBackground);
    SetParentColor(false);
    SetColor(VXJeuxCouleurs::CouleurFond());
    // The wheel scrolls only when DefilementMolette asks for it.
    UseWheelForScrolling = false;
}

void TVXCustomFrame::SetShowCaption(String ATexte) {
    FShowCaption = std::move(ATexte);
    Invalidate();
}

void TVXCustomFrame::SetShowCaptionFormat(TypePCaptionFormat AFormat) {
    FShowCaptionFormat = AFormat;
    Invalidate();
}

void TVXCustomFrame::SetShowCaptionHAlign(TAlignment AAlign) {
    FShowCaptionHAlign = AAlign;
    Invalidate();
}

void TVXCustomFrame::SetShowCaptionVAlign(TVerticalAlignment AAlign) {
    FShowCaptionVAlign = AAlign;
    Invalidate();
}

void TVXCustomFrame::PaintWindow(TCanvas& ACanvas) {
    TScrollingWinControl::PaintWindow(ACanvas);
    // The canvas is borrowed for this one paint. The guard forgets it however the method is left,
    // so Canvas() cannot hand out a pointer to a finished paint.
    FCanvas = &ACanvas;
    TGardeSortie oubli([this] { FCanvas = nullptr; });
    DessinerCaption();
}

void TVXCustomFrame::DessinerCaption() {
    if (FShowCaption.empty() || !FCanvas) {
        // The rectangle is emptied rather than kept, so RectCaption does not go on reporting a
        // caption that is no longer drawn.
        FRectCaption = TRect{};
        return;
    }
    VXShowCaption::DessinerShowCaption(*FCanvas, Color(), ClientRect(), FShowCaption,
                                       FShowCaptionHAlign, FShowCaptionVAlign, FShowCaptionFormat,
                                       FRectCaption);
}

void TVXCustomFrame::AdjustClientRect(TRect& ARect) {
    TScrollingWinControl::AdjustClientRect(ARect);
    AjusterBarresDefilement();
}

void TVXCustomFrame::AlignControls(TControl* AControl, TRect& ARect) {
    TScrollingWinControl::AlignControls(AControl, ARect);
    AjusterBarresDefilement();
}

void TVXCustomFrame::ChangeScale(int AM, int AD) {
    TScrollingWinControl::ChangeScale(AM, AD);
    AjusterBarresDefilement();
}

// Compares the frame's whole size with each bar's range, strictly: at a width of 400, a range of
// 400 hides the horizontal bar and 401 shows it. At design time the bars are left as they are.
void TVXCustomFrame::AjusterBarresDefilement() {
    if (EtatContient(csDesigning)) return;
    auto& horz = HorzScrollBar();
    auto& vert = VertScrollBar();
    const bool horzVisible = Width() < horz.Range();
    const bool vertVisible = Height() < vert.Range();
    // Visibility is set only on a real change, because this method runs from inside the alignment
    // itself.
    if (horz.Visible() != horzVisible) horz.SetVisible(horzVisible);
    if (vert.Visible() != vertVisible) vert.SetVisible(vertVisible);
}

bool TVXCustomFrame::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TScrollingWinControl::DoMouseWheel(AShift, ADelta, APoint)) return true;
    if (!DefilementMolette || !VertScrollBar().IsScrollBarVisible()) return false;
    auto& vert = VertScrollBar();
    // The step depends on the sign of ADelta alone: -120 and -240 both move the position by +120.
    vert.SetPosition(vert.Position() + (ADelta < 0 ? 120 : -120));
    return true;
}

void TVXCustomFrame::DoPostResize() {
    Declencher(OnPostResize, this);
    // The caption is placed relative to the client area, so a new size moves it and the frame has
    // to be repainted.
    if (!FShowCaption.empty()) Invalidate();
}

void TVXCustomFrame::Dispatch(TMessage& AMessage) {
    // A true result means the message is finished, base handling included where it was needed: the
    // first lambda lends that handling, the second runs when the deferred resize falls due.
    if (TraiterRedimension(
            FRedimension, *this, AMessage, [&] { TScrollingWinControl::Dispatch(AMessage); },
            [&] { DoPostResize(); }))
        return;
    switch (AMessage.Msg) {
        case CM_VISIBLECHANGED:
            // WParam is tested first so that hiding the frame does not settle a pending resize; it
            // waits for the next showing.
            if (AMessage.WParam != 0 && FRedimension.Solder()) DoPostResize();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            SignalerDefilement(
                *this, AMessage,
                AMessage.Msg == WM_HSCROLL ? OnDefilementHorizontal : OnDefilementVertical);
            break;
        default:
            break;
    }
    TScrollingWinControl::Dispatch(AMessage);
}

// TVXSkinFrame.

TVXSkinFrame::TVXSkinFrame(TComponent* AOwner) : TVXFrame(AOwner) {
    CreerHolder();
}

TVXSkinFrame::TVXSkinFrame(TComponent* AOwner, TVXSkinData* ASkinData) : TVXFrame(AOwner) {
    CreerHolder();
    // Has to follow CreerHolder: the holder must exist and have its callback before data is given
    // to it.
    FSkinnable->SetVXSkinData(ASkinData);
}

void TVXSkinFrame::CreerHolder() {
    // Frames of one class share their design name: an owner would hold
    // two components of one name.
    SetName(u"");
    FSkinnable = std::make_unique<TVXCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(
        [this](TVXSkinData* ASkinData) { Declencher(OnPostInitSkinData, ASkinData); });
}

TVXSkinFrame::~TVXSkinFrame() {
    // A virtual call made here stops at this class, since the descendant's part is already
    // destroyed. The flag keeps OnDestroy from firing again when a descendant made the call
    // earlier.
    if (!FAvantDestructionFaite) BeforeDestruction();
    FSkinnable.reset();  // cleared before it goes: the skin asks for it no more
}

void TVXSkinFrame::AfterConstruction() {
    InitialiserApresCreation();
    Declencher(OnCreate);
}

void TVXSkinFrame::BeforeDestruction() {
    if (FAvantDestructionFaite) return;
    // Set before the event, so a handler that leads back here does not fire OnDestroy twice.
    FAvantDestructionFaite = true;
    Declencher(OnDestroy);
}

void TVXSkinFrame::Loaded() {
    TVXFrame::Loaded();
    Declencher(OnLoaded);
}

void TVXSkinFrame::SetParent(TWinControl* AParent) {
    TVXFrame::SetParent(AParent);
    // The base class goes first so that the holder looks at the new parent, not the old one.
    if (FSkinnable) FSkinnable->ApresSetParent();
}

void TVXSkinFrame::DoShowingChanged() {
    Declencher(OnShowingChanged);
}

void TVXSkinFrame::Dispatch(TMessage& AMessage) {
    TVXFrame::Dispatch(AMessage);
    if (AMessage.Msg == CM_SHOWINGCHANGED) DoShowingChanged();
}

}  // namespace vx
