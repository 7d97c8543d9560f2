#include "ui/controls/saisies/SpinEdit.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

void TVXSpinNumericEdit::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == CN_KEYDOWN &&
        (AMessage.WParam == VK_ESCAPE || AMessage.WParam == VK_RETURN || AMessage.WParam == VK_TAB))
        if (auto* spin = dynamic_cast<TVXSpinEdit*>(Parent()))
            spin->ToucheSaisie(static_cast<WORD>(AMessage.WParam));
    TVXNumericEdit::Dispatch(AMessage);
}

TVXSpinEdit::TVXSpinEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsClientBordure);
    ControlStyle &= static_cast<TControlStyle>(~csAcceptsControls);

    FEdition = new TVXSpinNumericEdit(this);
    FEdition->SetParent(this);
    FEdition->TabStop = true;
    FEdition->SetTabOrder(0);
    FEdition->OnChange = [this](TControl* S) { Declencher(OnChange, S); };
    FEdition->OnEnter = [this](TControl* S) { Declencher(OnEditEnter, S); };
    FEdition->OnExit = [this](TControl* S) { Declencher(OnEditExit, S); };
    FEdition->OnKeyDown = [this](TControl* S, WORD& K, TShiftState E) {
        Declencher(OnEditKeyDown, S, K, E);
    };
    FEdition->OnKeyPress = [this](TControl* S, Char& K) { Declencher(OnEditKeyPress, S, K); };
    FEdition->OnKeyUp = [this](TControl* S, WORD& K, TShiftState E) {
        Declencher(OnEditKeyUp, S, K, E);
    };
    FEdition->OnValueUp = [this](TControl*) { Declencher(OnUpButtonClick, this); };
    FEdition->OnValueDown = [this](TControl*) { Declencher(OnDownButtonClick, this); };

    FBoutonBas = CreerBouton(C_icon_chevron_down);
    FBoutonHaut = CreerBouton(C_icon_chevron_up);
    Disposer();
}

TFlatHelper* TVXSpinEdit::CreerBouton(TypeCodeChar AGlyphe) {
    auto* b = new TFlatHelper(this);
    b->SetParent(this);
    b->SetAutosize(false);
    b->SetCaractereOrnafont(AGlyphe, clNone);
    b->OnClick = [this, b](TControl*) { Pas(b); };
    b->OnDblClick = b->OnClick;
    b->TabStop = false;
    b->SetOrnafontRatio(rGrand);
    b->SetAutoRepeat(true);
    return b;
}

void TVXSpinEdit::Pas(TFlatHelper* ABouton) {
    const double delta = ABouton == FBoutonHaut ? FEdition->Increment : -FEdition->Increment;
    const double v = FEdition->Value() + delta;
    const int debut = FEdition->SelStart();
    FEdition->SetValue(v);
    FEdition->SetSel(debut, 0);
    // Only a step the bounds let through is told.
    if (FEdition->Value() != v) return;
    Declencher(ABouton == FBoutonHaut ? OnUpButtonClick : OnDownButtonClick, ABouton);
}

void TVXSpinEdit::DonnerFocus() {
    VXComCtrls::DonnerFocus(FEdition);
}

void TVXSpinEdit::Disposer() {
    if (!FEdition || !FBoutonHaut || !FBoutonBas) return;
    const int w = Width(), h = Height();
    const int b = h * 3 / 4;
    FBoutonHaut->SetBounds(w - b, 0, b, h / 2);
    FBoutonBas->SetBounds(w - b, FBoutonHaut->Height(), b, h / 2);
    FEdition->SetBounds(0, 0, w - b, FEdition->Height());
}

void TVXSpinEdit::CreateWnd() {
    TCustomControl::CreateWnd();
    Font().SetPixelsPerInch(CurrentPPI());
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
    SetHeight(VXComCtrls::HauteurStandard(this));
    Disposer();
}

bool TVXSpinEdit::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TCustomControl::CanResize(ANouvelleLargeur, ANouvelleHauteur);
    ANouvelleHauteur = VXComCtrls::HauteurStandard(this);
    return r;
}

bool TVXSpinEdit::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TCustomControl::CanAutoSize(ANouvelleLargeur, ANouvelleHauteur);
    ANouvelleHauteur = VXComCtrls::HauteurStandard(this);
    return r;
}

void TVXSpinEdit::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    SetHeight(VXComCtrls::HauteurStandard(this));
    Disposer();
}

void TVXSpinEdit::Resize() {
    TCustomControl::Resize();
    Disposer();
}

void TVXSpinEdit::EnabledChanged() {
    TCustomControl::EnabledChanged();
    if (!FEdition) return;
    FEdition->SetEnabled(Enabled());
    FBoutonHaut->SetEnabled(Enabled());
    FBoutonBas->SetEnabled(Enabled());
}

void TVXSpinEdit::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    if (AMessage.Msg == WM_SETFOCUS) DonnerFocus();
}

}  // namespace vx
