/*
 * Merges two independent presses, the mouse's and the Space key's, into one pressed look and
 * paints the button from it. The handlers change either flag through SetEnfonce, which asks for a
 * repaint when the combined state turns; Paint then reads that state. Space clicks from KeyUp,
 * while the mouse's click is left to the inherited class.
 */
#include "ui/window/controles/Bouton.h"

#include <algorithm>

#include "ui/window/Dpi.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

// The focus frame's distance to the border, at 96 DPI.
constexpr int kRetraitFocus = 3;

}  // namespace

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
    TabStop = true;
    ControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csOpaque;
    SetBounds(0, 0, 75, 25);
}

QWidget* TButton::CreerWidget(QWidget* AParent) {
    QWidget* w = TCustomControl::CreerWidget(AParent);
    w->setFocusPolicy(Qt::StrongFocus);
    return w;
}

// The form is told of ModalResult before the action or OnClick runs, so whatever those do to the
// form comes after it.
void TButton::Click() {
    if (ModalResult != 0)
        if (TCustomForm* forme = FormeParente()) forme->SetModalResult(ModalResult);
    if (FAction && !OnClick)
        FAction->Execute();
    else
        TCustomControl::Click();
}

void TButton::SetWordWrap(bool A) {
    if (FWordWrap == A) return;
    FWordWrap = A;
    Invalidate();
}

// FAction is a bare pointer: the free notification is what lets Notification clear it when the
// action is destroyed first.
void TButton::SetAction(TBasicAction* AAction) {
    if (FAction == AAction) return;
    if (FAction) FAction->RemoveFreeNotification(this);
    FAction = AAction;
    if (FAction) FAction->FreeNotification(this);
}

void TButton::Notification(TComponent* AComponent, TOperation AOperation) {
    TCustomControl::Notification(AComponent, AOperation);
    if (AOperation == opRemove && AComponent == FAction) FAction = nullptr;
}

// DT_VCENTER works together with DT_SINGLELINE, so the wrapped form goes without it and Paint
// centres the block itself.
std::uint32_t TButton::FlagsCaption() const {
    // "&Oui" shows "Oui": the accelerator's prefix is not drawn.
    return DT_ACCELERATEURS | DT_CENTER | (FWordWrap ? DT_WORDBREAK : DT_VCENTER | DT_SINGLELINE);
}

// AEtat is one of the two press flags. With Space and the mouse both held, letting go of the mouse
// clears its flag but Enfonce() stays true, so nothing is repainted.
void TButton::SetEnfonce(bool& AEtat, bool AValeur) {
    if (AEtat == AValeur) return;
    const bool avant = Enfonce();
    AEtat = AValeur;
    if (Enfonce() != avant) Invalidate();
}

void TButton::Dispatch(TMessage& AMessage) {
    // Space held while the focus leaves: the press is given up.
    if (AMessage.Msg == WM_KILLFOCUS) SetEnfonce(FEnfonceClavier, false);
    TCustomControl::Dispatch(AMessage);
}

void TButton::KeyDown(WORD& AKey, TShiftState AShift) {
    TCustomControl::KeyDown(AKey, AShift);
    // Tested after the inherited KeyDown, which gets AKey by reference and may have changed it.
    // Key repeats find the flag already set and stop in SetEnfonce.
    if (AKey == VK_SPACE && Showing() && Enabled()) SetEnfonce(FEnfonceClavier, true);
}

void TButton::KeyPress(Char& AKey) {
    TCustomControl::KeyPress(AKey);
    if (AKey == u' ') AKey = 0;  // the click comes when Space is let go
}

void TButton::KeyUp(WORD& AKey, TShiftState AShift) {
    TCustomControl::KeyUp(AKey, AShift);
    // Without the flag, a Space pressed in another control and let go here would click, and so
    // would a press given up on WM_KILLFOCUS.
    if (AKey != VK_SPACE || !FEnfonceClavier) return;
    SetEnfonce(FEnfonceClavier, false);
    // Last, with the flag already cleared: a handler that opens a dialog does not leave the button
    // looking pressed.
    if (Showing() && Enabled()) Click();
}

void TButton::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton == mbLeft) {
        // Stays true while the pointer is dragged outside, so that MouseMove can show the button
        // pressed again when it comes back.
        FAppuiSouris = true;
        SetEnfonce(FEnfonceSouris, true);
    }
    TCustomControl::MouseDown(AButton, AShift, X, Y);
}

void TButton::MouseMove(TShiftState AShift, int X, int Y) {
    // Held down, the look follows the pointer in and out of the button.
    if (FAppuiSouris) SetEnfonce(FEnfonceSouris, Dedans(X, Y));
    TCustomControl::MouseMove(AShift, X, Y);
}

void TButton::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton == mbLeft) {
        FAppuiSouris = false;
        SetEnfonce(FEnfonceSouris, false);
    }
    TCustomControl::MouseUp(AButton, AShift, X, Y);
}

void TButton::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect r = ClientRect();
    const bool enfonce = Enfonce();
    canvas.Brush.Color = enfonce ? clBtnShadow : clBtnFace;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(r);
    canvas.Brush.Color = Focused() || Default ? clHighlight : clBtnShadow;
    canvas.FrameRect(r);
    if (Focused()) {
        const int retrait = MulDiv(kRetraitFocus, CurrentPPI(), kDpiReference);
        canvas.DrawFocusRect(
            {r.Left + retrait, r.Top + retrait, r.Right - retrait, r.Bottom - retrait});
    }
    // Pressed, the caption sinks by a pixel.
    const int decalage = enfonce ? 1 : 0;
    TRect texte{r.Left + decalage, r.Top + decalage, r.Right + decalage, r.Bottom + decalage};
    canvas.Brush.Style = bsClear;
    canvas.Font = Font();
    if (!Enabled()) canvas.Font.SetColor(clGrayText);
    if (FWordWrap) {
        // Broken into lines, the caption stays centred as a block.
        TRect mesure = texte;
        canvas.DrawText(Caption(), mesure, FlagsCaption() | DT_CALCRECT);
        // A text area 40 high and a caption measured at 26 give a shift of 7. A caption taller
        // than the button starts at the top instead of above it.
        texte.Top += std::max(0, (texte.Hauteur() - mesure.Hauteur()) / 2);
    }
    canvas.DrawText(Caption(), texte, FlagsCaption());
    Declencher(OnPaint, this);
}

}  // namespace vx
