/*
 * Creates the form, sets its border, handles its messages, keys and painting, and lets it be
 * dragged. Border setters store a flag and then share one routine that derives the style from all
 * the flags. Dispatch is the hub: resize traffic goes first to the debounce, scroll messages pass
 * through the form's handlers, and show messages start the placement code. DoShow must capture the
 * form in front before WM_SHOWWINDOW arrives, because the first placement reads what it recorded.
 */
#include "ui/forms/fiches/VXForm.h"

#include <algorithm>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/communs/MessagesRedimension.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/window/Dpi.h"
#include "ui/window/Fenetres.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/fiches/AnimationFenetre.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/fiches/PlacementFiche.h"
#include "ui/window/systeme/FichesApplication.h"

namespace vx {

namespace {

// The smallest form, in pixels at 96 DPI.
constexpr int kTailleMinimale = 100;

// Forms given to the application belong to its main form once there is one.
TComponent* ProprietaireEffectif(TComponent* AOwner) {
    // The first form finds no main form yet and keeps the application as its owner; later ones are
    // handed to the main form.
    if (AOwner == &ProprietaireFiches())
        if (TCustomForm* principale = FormePrincipale()) return principale;
    return AOwner;
}

}  // namespace

// The owner is swapped in the base initialiser, so Owner() in the body already gives the effective
// owner, and PopupParent follows it when it is a form.
TVXCustomForm::TVXCustomForm(TComponent* AOwner) : TCustomForm(ProprietaireEffectif(AOwner)) {
    if (auto* forme = dynamic_cast<TCustomForm*>(Owner())) PopupParent = forme;
    InitialiserFiche();
    // What the form's creation completes: the minimum size at the form's
    // resolution (ChangeScale keeps it in step afterwards).
    const int minimum = MulDiv(kTailleMinimale, CurrentPPI(), 96);
    // At 144 DPI the minimum is 100 * 144 / 96 = 150 pixels.
    SetConstraints({minimum, minimum, 0, 0});
}

// Stops the timer and withdraws the free notification, so neither the debounce nor the captured
// form keeps a link to a form that is going.
TVXCustomForm::~TVXCustomForm() {
    Destroying();
    FRedimension.Arreter();
    if (FProprietaire) FProprietaire->RemoveFreeNotification(this);
}

void TVXCustomForm::AfterConstruction() {
    // A virtual call made from the constructor would not reach the descendant's override, hence
    // this second step.
    ApresInitialisationFiche();
}

void TVXCustomForm::InitialiserFiche() {
    VXDPI::PreparerFicheSkin(this);
    KeyPreview = true;
    Position = poDesigned;
    // The bars appear only through the screen fit.
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    // FResizeable is already false; the call matters because it runs AppliquerBordure, which sets
    // the border style and icons.
    SetResizeable(false);
}

// Border model.

void TVXCustomForm::SetPosition(TPosition AValeur) {
    switch (AValeur) {
        case poDesigned:
        case poDefault:
        case poDefaultPosOnly:
        case poDefaultSizeOnly:
            Position = poDesigned;
            break;
        case poDesktopCenter:
            Position = poScreenCenter;
            break;
        case poScreenCenter:
        case poMainFormCenter:
        case poOwnerFormCenter:
            Position = AValeur;
            break;
    }
}

// FSansBordure wins over the other flags, yet they stay stored, so clearing it brings back the
// sizeable or single border. The maximise icon needs both FResizeable and FMaximiser: with
// FMaximiser alone the border is bsSingle with the system menu only.
void TVXCustomForm::AppliquerBordure() {
    if (FSansBordure) {
        BorderStyle = bsNone;
    } else {
        BorderIcons = biSystemMenu;
        if (FResizeable) {
            BorderStyle = bsSizeable;
            if (FMaximiser) BorderIcons |= biMaximize;
        } else {
            BorderStyle = bsSingle;
        }
    }
    // The border is the window's: a window that exists is made again.
    if (HandleAllocated()) RecreateWnd();
}

void TVXCustomForm::SetResizeable(bool AValeur) {
    FResizeable = AValeur;
    AppliquerBordure();
}

void TVXCustomForm::SetSansBordure(bool AValeur) {
    FSansBordure = AValeur;
    AppliquerBordure();
}

void TVXCustomForm::SetMaximiser(bool AValeur) {
    FMaximiser = AValeur;
    AppliquerBordure();
}

void TVXCustomForm::SetAvecCadre(bool AValeur) {
    FAvecCadre = AValeur;
    if (AValeur) {
        // Raises each side to at least 2 so aligned children leave room for the frame: a padding
        // of 0 becomes 2, one of 5 stays 5. PaintWindow draws the frame only when the form is
        // borderless too.
        TPadding p = Padding();
        p.Left = std::max(p.Left, 2);
        p.Top = std::max(p.Top, 2);
        p.Right = std::max(p.Right, 2);
        p.Bottom = std::max(p.Bottom, 2);
        SetPadding(p);
    }
    Repaint();
}

void TVXCustomForm::SetShowCaption(String AValeur) {
    FShowCaption = std::move(AValeur);
    Invalidate();
}

void TVXCustomForm::SetShowCaptionFormat(TypePCaptionFormat AValeur) {
    FShowCaptionFormat = AValeur;
    Invalidate();
}

void TVXCustomForm::SetShowCaptionHAlign(TAlignment AValeur) {
    FShowCaptionHAlign = AValeur;
    Invalidate();
}

void TVXCustomForm::SetShowCaptionVAlign(TVerticalAlignment AValeur) {
    FShowCaptionVAlign = AValeur;
    Invalidate();
}

void TVXCustomForm::SetParent(TWinControl* AParent) {
    // Runs only when a form without a parent receives one; moving from one parent to another
    // leaves these settings alone. The constraints are lifted so that the host can make the form
    // smaller than the top-level minimum.
    if (AParent && !Parent()) {
        // Embedded: a panel-like form with no border, placement or minimum.
        Position = poDesigned;
        BorderStyle = bsNone;
        DefaultMonitor = dmDesktop;
        SetConstraints({});
        SetBounds(0, 0, Width(), Height());
    }
    TCustomForm::SetParent(AParent);
}

// Post-resize debounce.

void TVXCustomForm::DoPostResize() {
    Declencher(OnPostResize, this);
    // The caption is laid out over the whole client area, so a new size needs a full repaint.
    if (!FShowCaption.empty()) Invalidate();
}

// Closing and keys.

bool TVXCustomForm::CloseQuery() {
    // A forced close skips the base query altogether, so nothing asked there can hold the form
    // open.
    if (FFermetureForcee) return true;
    return TCustomForm::CloseQuery();
}

void TVXCustomForm::DoShow() {
    // Comes before the base call so that the form in front is recorded before the window appears.
    // The flag is cleared before it too, so a forced close requested while the form is being shown
    // is kept.
    if (!Parent()) CapturerProprietaire();
    FFermetureForcee = false;
    TCustomForm::DoShow();
}

void TVXCustomForm::KeyDown(WORD& AKey, TShiftState AShift) {
    // The base goes first: if it handles Escape and sets AKey to 0, the test below fails and the
    // form stays open.
    TCustomForm::KeyDown(AKey, AShift);
    // The main form is left out: Escape there is meant for a field or a
    // list, and closing the console by it would end the administrator's work.
    if (AKey == VK_ESCAPE && !Parent() && FormePrincipale() != this) {
        AKey = 0;
        Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

bool TVXCustomForm::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TCustomForm::DoMouseWheel(AShift, ADelta, APoint)) return true;
    // FDefilementParMolette is set once the screen fit has prepared scroll bars, so a form that
    // never needed them leaves the wheel alone.
    if (!FDefilementParMolette || !VertScrollBar().IsScrollBarVisible() || ADelta == 0)
        return false;
    // One notch is 120 units and scrolls 120 pixels. A delta of -240 gives 2 notches and moves
    // down 240; a delta of 30 divides to 0, is raised to 1 and moves up 120.
    const int crans = std::max(1, std::abs(ADelta) / 120);
    const int pas = ADelta < 0 ? 120 : -120;
    VertScrollBar().SetPosition(VertScrollBar().Position() + pas * crans);
    return true;
}

void TVXCustomForm::RelayerDefilement(TMessage& AMessage, const TScrollEventFiche& AEvenement) {
    if (!AEvenement) return;
    const int code = static_cast<int>(AMessage.WParam & 0xFFFF);
    const int depart = PositionMessage(AMessage);
    int position = depart;
    AEvenement(this, code, position);
    // The low word holds the scroll code and the high word the position. The message is repacked
    // only when the handler changed the position, and only 16 bits of the new value fit.
    if (position != depart) AMessage.WParam = MakeWParam(code, position & 0xFFFF);
}

// Messages.

void TVXCustomForm::Dispatch(TMessage& AMessage) {
    // A true result means the resize handling has dealt with the message, base call included where
    // needed, so the switch must not pass it on again.
    if (TraiterRedimension(
            FRedimension, *this, AMessage, [&] { TCustomForm::Dispatch(AMessage); },
            [&] { DoPostResize(); }))
        return;
    switch (AMessage.Msg) {
        case WM_HSCROLL:
            RelayerDefilement(AMessage, SurDefilementHorizontal);
            break;
        case WM_VSCROLL:
            RelayerDefilement(AMessage, SurDefilementVertical);
            break;
        case WM_SHOWWINDOW:
            TCustomForm::Dispatch(AMessage);
            if (!Parent()) {
                // A non-zero WParam means the window is being shown, and a zero LParam that the
                // show comes from a direct request, not from a change in another window.
                if (AMessage.WParam != 0 && AMessage.LParam == 0 && !FDejaAffichee) {
                    // Set before placing: SetPositionEcran moves the form at once only when this
                    // flag is true, and otherwise just records the point.
                    FDejaAffichee = true;
                    PositionnerSelonProprietaire();
                }
                // Posted rather than called, so the check runs after the current show has finished
                // and sees the final bounds.
                PostMessage(Handle(), kMsgGarderDansZone, 0, 0);
            }
            AMessage.Result = 0;
            return;
        case CM_SHOWINGCHANGED:
            TCustomForm::Dispatch(AMessage);
            if (Showing()) {
                // Settles a resize still waiting on the timer, so OnPostResize runs now and not
                // after the form is on screen.
                if (FRedimension.Solder()) DoPostResize();
                AjusterAEcran();
            }
            return;
        case kMsgGarderDansZone:
            GarderDansZone();
            return;
        case kMsgAjustementDiffere:
            // A range that no longer matches the client height is stale. Dropping the bar first
            // gives back its width and lets the fit below measure afresh.
            if (VertScrollBar().Visible() && VertScrollBar().Range() != ClientHeight())
                SupprimerBarreVerticale();
            AjusterAEcran();
            return;
        default:
            break;
    }
    TCustomForm::Dispatch(AMessage);
}

void TVXCustomForm::DemanderAjustement() {
    PostMessage(Handle(), kMsgAjustementDiffere, 0, 0);
}

void TVXCustomForm::Notification(TComponent* AComponent, TOperation AOperation) {
    TCustomForm::Notification(AComponent, AOperation);
    // CapturerProprietaire asked for this notice; without it the pointer would dangle once the
    // form in front is destroyed.
    if (AOperation == opRemove && AComponent == FProprietaire) FProprietaire = nullptr;
}

// Painting.

void TVXCustomForm::PaintWindow(TCanvas& ACanvas) {
    TCustomForm::PaintWindow(ACanvas);
    // The caption fills the client with the form's colour: drawn first, so
    // that the frame stays on top of it.
    if (!FShowCaption.empty()) {
        TRect rectTexte;
        VXShowCaption::DessinerShowCaption(ACanvas, Color(), ClientRect(), FShowCaption,
                                           FShowCaptionHAlign, FShowCaptionVAlign,
                                           FShowCaptionFormat, rectTexte);
    }
    if (FAvecCadre && FSansBordure) {
        ACanvas.Pen.Color = clBlack;
        // A clear brush keeps the rectangle from painting over the content.
        ACanvas.Brush.Style = bsClear;
        ACanvas.Rectangle(0, 0, Width() - 2, Height() - 2);
    }
}

// The title's help.

namespace {

constexpr TypeCodeChar kGlypheAide = 0xF128;

}  // namespace

// The key is stored even without a button. The click handler holds a plain pointer to this form,
// so the button must not be used after the form is gone.
void TVXCustomForm::SetAideTitre(String AClef, TVXFlatBoutonImage* ABouton) {
    FClefAide = std::move(AClef);
    if (!ABouton) return;
    ABouton->SetAutosize(true);
    ABouton->OnClick = [this](TControl* ASender) { BoutonAideTitreClick(ASender); };
    ABouton->SetCaractereOrnafont(kGlypheAide, clDefault);
}

void TVXCustomForm::BoutonAideTitreClick(TControl* ASender) {
    if (EtatContient(csDesigning)) return;
    // The help texts' editor belongs to the console, which does not
    // register one yet: the form's handler answers the click.
    Declencher(OnBoutonAideTitreClick, ASender);
}

void TVXCustomForm::AfficherAnime(std::uint32_t AFlags) {
    if (Visible()) return;
    // AnimateWindow shows the window itself over 200 ms; Show then brings the form's own Visible
    // state into line.
    AnimateWindow(Handle(), 200, AFlags);
    Show();
    Repaint();
}

void TVXCustomForm::AfficherEnFondu() {
    AfficherAnime(AW_BLEND);
}

namespace VXForm {

void DemarrerDeplacementFenetre(TWinControl* AFenetre, TMouseButton AButton) {
    if (!AFenetre || AButton != mbLeft) return;
    // The mouse press gave the control the capture; it has to be released or the system's move
    // loop would not receive the mouse.
    AFenetre->SetMouseCapture(false);
    // The window system drags top-level windows: a header asks its form.
    TCustomForm* forme = AFenetre->FormeParente();
    (forme ? static_cast<TWinControl*>(forme) : AFenetre)->Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

}  // namespace VXForm

}  // namespace vx
