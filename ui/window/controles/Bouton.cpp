#include "ui/window/controles/Bouton.h"

#include "ui/window/TexteGdi.h"
#include "ui/window/fiches/Fiche.h"

namespace vx {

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

void TButton::Click() {
    if (ModalResult != 0)
        if (TCustomForm* forme = FormeParente()) forme->SetModalResult(ModalResult);
    TCustomControl::Click();
}

void TButton::KeyPress(Char& AKey) {
    TCustomControl::KeyPress(AKey);
    if (AKey == u' ') {
        AKey = 0;
        Click();
    }
}

void TButton::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect r = ClientRect();
    canvas.Brush.Color = clBtnFace;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(r);
    canvas.Brush.Color = Focused() || Default ? clHighlight : clBtnShadow;
    canvas.FrameRect(r);
    TRect texte = r;
    canvas.Brush.Style = bsClear;
    canvas.Font = Font();
    if (!Enabled()) canvas.Font.SetColor(clGrayText);
    canvas.DrawText(Caption(), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Declencher(OnPaint, this);
}

}  // namespace vx
