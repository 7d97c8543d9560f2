#pragma once
// TVXEditPassword: the skinned edit for passwords. The text is shown as
// mask characters ('*' to start with); an eye in the side button shows it
// in clear while the button is held down, with the edit focused and not
// empty. The text is masked again when the button is released, when the
// mouse goes away from where it was pressed, after 5 seconds held, or when
// the edit is left; the eye is only drawn while it can be used.
//
// The text never leaves the edit through it: copy and cut are refused,
// masked or not (the native edit refuses them too while masked), and the
// tips never show it.
//
//   auto* mdp = new TVXEditPassword(this);
//   mdp->SetParent(panneau);
//   mdp->OnChange = [mdp](TControl*) { Verifier(mdp->Text()); };

#include "ui/controls/saisies/EditionSkin.h"

namespace vx {

class TVXEditPassword : public TVXEdit {
public:
    // The eye of the icon font.
    static constexpr Char kOeil = 0xF06E;

    explicit TVXEditPassword(TComponent* AOwner);

    // PasswordChar (the edit's) is 0 while the text is shown in clear.
    // The mask character (0 gives '*').
    void DefinirCaractereMasque(Char ACar);
    // The text in clear, until Masquer.
    void Reveler();
    void Masquer();
    bool Revele() const { return PasswordChar() == 0; }

protected:
    // The eye reacts: text and focus.
    bool ActiverBouton();
    void AppuiZoneInfo() override;
    void RelachementZoneInfo() override;
    bool ZoneInfoVisible() override { return ActiverBouton(); }
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void Dispatch(TMessage& AMessage) override;

private:
    void CurseurALaFin();

    Char FCaractereMasque = u'*';
};

}  // namespace vx
