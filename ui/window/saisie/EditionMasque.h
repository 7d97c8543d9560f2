#pragma once
// TCustomMaskEdit: a one-line edit whose text follows an entry mask (the
// behaviour is TComportementMasque's: EditText and Text, typing over the
// mask, pastes laid out, Escape). Without a mask it is a plain edit.
// OnChange fires whenever the edit text changes.
//
// Leaving the edit validates it (ValidateEdit): a required position left
// blank raises EMasqueSaisie, puts the caret there and brings the focus
// back. A derived edit may replace the rule.
//
//   auto* date = new TCustomMaskEdit(this);
//   date->SetEditMask(u"!0000\\/90\\/90;1;0");
//   date->SetText(u"2026/12/19");

#include "ui/window/controles/Edition.h"
#include "ui/window/saisie/ComportementMasque.h"

namespace vx {

class TCustomMaskEdit : public TEdit {
public:
    explicit TCustomMaskEdit(TComponent* AOwner) : TEdit(AOwner), FMasque(*this) {}

    const String& EditMask() const { return FMasque.EditMask(); }
    void SetEditMask(String AEditMask) { FMasque.SetEditMask(std::move(AEditMask)); }
    bool IsMasked() const { return FMasque.IsMasked(); }
    const TMasqueSaisie& Masque() const { return FMasque.Masque(); }

    String EditText() const { return FMasque.EditText(); }
    void SetEditText(const String& ATexte) { FMasque.SetEditText(ATexte); }
    String Text() const { return FMasque.Text(); }
    void SetText(const String& AValeur) { FMasque.SetText(AValeur); }

    virtual void ValidateEdit() { FMasque.ValiderParDefaut(); }

protected:
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;

private:
    TComportementMasque FMasque;
};

}  // namespace vx
