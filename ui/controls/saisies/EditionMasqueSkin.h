#pragma once
// TVXCustomMaskEdit: the skinned edit (TVXCustomEdit: look, standard
// height, information tip, side button in the frame, triple click) whose
// text follows an entry mask (TComportementMasque: EditText and Text,
// typing over the mask, pastes laid out, validation when left); TVXEditMask
// is the same edit as the screens place it.
//
// Side button (DefinirTexteBouton, an icon-font text): a press fires
// BoutonEnfonce (OnButtonDown), the release, 5 seconds or the mouse going
// away BoutonRelache (OnButtonUp). It is drawn only while ActiverBouton
// answers True.
//
// Return: with OnModalResult, as the skinned edit (mrNone swallows it,
// mrOk fires OnExit first); without it the key goes on as in any edit (the
// form's default button), OnExit untouched.
//
// Validation when left: SurValiderMasque, when set, decides alone (called
// with AValide False; False raises EMasqueSaisie); else a required
// position left blank is refused.
//
//   auto* tel = new TVXEditMask(this);
//   tel->SetParent(panneau);
//   tel->SetEditMask(u"!99 99 99 99 99 99;0;–");
//   tel->OnChange = [tel](TControl*) { Numero(tel->Text()); };

#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/saisie/ComportementMasque.h"

namespace vx {

using TSurValiderMasque = std::function<void(TControl* ASender, bool& AValide)>;

class TVXCustomMaskEdit : public TVXCustomEdit {
public:
    explicit TVXCustomMaskEdit(TComponent* AOwner);

    const String& EditMask() const { return FMasque.EditMask(); }
    void SetEditMask(String AEditMask) { FMasque.SetEditMask(std::move(AEditMask)); }
    bool IsMasked() const { return FMasque.IsMasked(); }
    String EditText() const { return FMasque.EditText(); }
    void SetEditText(const String& ATexte) { FMasque.SetEditText(ATexte); }
    String Text() const { return FMasque.Text(); }
    void SetText(const String& AValeur) { FMasque.SetText(AValeur); }
    virtual void ValidateEdit();

    // The button shows ATexte (icon-font characters) in ACouleur (clNone:
    // the skin's colour).
    void DefinirTexteBouton(String ATexte, TColor ACouleur) {
        DefinirZoneInfo(std::move(ATexte), ACouleur);
    }
    void EffacerBouton() { EffacerZoneInfo(); }
    // Window coordinates, frame included; empty without button.
    TRect RectBouton() const { return RectZoneInfo(); }
    bool DonnerFocus() { return VXComCtrls::DonnerFocus(this); }

    TSurValiderMasque SurValiderMasque;
    TNotifyEvent OnButtonDown, OnButtonUp;

protected:
    virtual void BoutonEnfonce();
    virtual void BoutonRelache();
    virtual bool ActiverBouton() { return true; }

    void AppuiZoneInfo() override { BoutonEnfonce(); }
    void RelachementZoneInfo() override { BoutonRelache(); }
    bool ZoneInfoVisible() override { return ActiverBouton(); }
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void Dispatch(TMessage& AMessage) override;

private:
    TComportementMasque FMasque;
};

class TVXEditMask : public TVXCustomMaskEdit {
public:
    using TVXCustomMaskEdit::TVXCustomMaskEdit;
};

}  // namespace vx
