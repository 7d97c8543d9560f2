#pragma once
// TVXSpinEdit: a numeric edit with an up and a down button at its right.
// The buttons are flat icon-font buttons (chevrons), B = H × 3 div 4
// pixels wide and half the height each; the edit takes the rest. A click
// on a button (and every repeat while it is held) steps the value by the
// edit's Increment; OnUpButtonClick / OnDownButtonClick fire when the
// value really moved (a step stopped by MinValue or MaxValue fires
// nothing), and also for the edit's own keyboard and wheel steps.
//
// The edit's events come out of the spin edit with the edit as Sender
// (OnChange, OnEditEnter, OnEditExit, OnEditKeyDown/Press/Up). Escape,
// Return and Tab typed in the edit reach ToucheSaisie first, for the
// screens built on the spin edit.
//
//   auto* s = new TVXSpinEdit(cadre);
//   s->SetParent(cadre);
//   s->SetMaxValue(10);
//   s->OnUpButtonClick = [this](TControl*) { Rafraichir(); };
//
// Life: the buttons and the edit are owned and parented by the spin edit.
// The height is the standard one (20 pixels at 96 DPI, at the control's
// resolution); the children are laid out at every size change.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/saisies/EditionNumerique.h"

namespace vx {

inline constexpr TypeCodeChar C_icon_chevron_up = 0xF077;
inline constexpr TypeCodeChar C_icon_chevron_down = 0xF078;

class TVXSpinEdit;

// The buttons of the spin edit.
class TFlatHelper : public TVXFlatBoutonImage {
public:
    using TVXFlatBoutonImage::TVXFlatBoutonImage;
};

// The spin edit's inner edit: passes Escape, Return and Tab to its spin
// edit before handling them.
class TVXSpinNumericEdit : public TVXNumericEdit {
public:
    using TVXNumericEdit::TVXNumericEdit;

protected:
    void Dispatch(TMessage& AMessage) override;
};

class TVXSpinEdit : public TCustomControl {
public:
    explicit TVXSpinEdit(TComponent* AOwner);

    // Forwarded to the inner edit.
    double MinValue() const { return FEdition->MinValue(); }
    void SetMinValue(double A) { FEdition->SetMinValue(A); }
    double MaxValue() const { return FEdition->MaxValue(); }
    void SetMaxValue(double A) { FEdition->SetMaxValue(A); }
    double Value() const { return FEdition->Value(); }
    void SetValue(double A) { FEdition->SetValue(A); }
    void SetValueSansEvenement(double A) { FEdition->SetValueSansEvenement(A); }
    TypeValueType ValueType() const { return FEdition->ValueType(); }
    void SetValueType(TypeValueType A) { FEdition->SetValueType(A); }
    TypePrecision Decimal() const { return FEdition->Decimal(); }
    void SetDecimal(TypePrecision A) { FEdition->SetDecimal(A); }
    double Increment() const { return FEdition->Increment; }
    void SetIncrement(double A) { FEdition->Increment = A; }
    int MaxLength() const { return FEdition->MaxLength(); }
    void SetMaxLength(int A) { FEdition->SetMaxLength(A); }
    bool ReadOnly() const { return FEdition->ReadOnly(); }
    void SetReadOnly(bool A) { FEdition->SetReadOnly(A); }

    // Gives the focus to the inner edit; never raises.
    void DonnerFocus();

    TVXSpinNumericEdit* Edition() const { return FEdition; }
    TFlatHelper* BoutonHaut() const { return FBoutonHaut; }
    TFlatHelper* BoutonBas() const { return FBoutonBas; }

    TNotifyEvent OnEditEnter, OnEditExit, OnUpButtonClick, OnDownButtonClick, OnChange;
    TKeyEvent OnEditKeyDown, OnEditKeyUp;
    TKeyPressEvent OnEditKeyPress;

    // Escape, Return or Tab typed in the inner edit, before the edit
    // handles it. Nothing here.
    virtual void ToucheSaisie(WORD /*AKey*/) {}

protected:
    void CreateWnd() override;
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    void ChangeScale(int AM, int AD) override;
    void Resize() override;
    void EnabledChanged() override;
    void Dispatch(TMessage& AMessage) override;

private:
    TFlatHelper* CreerBouton(TypeCodeChar AGlyphe);
    void Disposer();
    void Pas(TFlatHelper* ABouton);

    TVXSpinNumericEdit* FEdition = nullptr;
    TFlatHelper* FBoutonBas = nullptr;
    TFlatHelper* FBoutonHaut = nullptr;
};

}  // namespace vx
