#include "ui/controls/saisies/EditionMotDePasse.h"

#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXEditPassword", kCrochetStyleEdition};

constexpr Char kCtrlC = 0x03, kCtrlX = 0x18;

}  // namespace

TVXEditPassword::TVXEditPassword(TComponent* AOwner) : TVXEdit(AOwner) {
    SetPasswordChar(u'*');
    DefinirZoneInfo(String(1, kOeil), clNone);
}

void TVXEditPassword::DefinirCaractereMasque(Char ACar) {
    if (ACar == FCaractereMasque) return;
    FCaractereMasque = ACar;
    // Shown in clear, it stays so until the eye is released.
    if (!Revele()) SetPasswordChar(ACar != 0 ? ACar : u'*');
}

void TVXEditPassword::Reveler() {
    if (PasswordChar() == 0) return;
    FCaractereMasque = PasswordChar();
    SetPasswordChar(0);
}

void TVXEditPassword::Masquer() {
    SetPasswordChar(FCaractereMasque != 0 ? FCaractereMasque : u'*');
}

bool TVXEditPassword::ActiverBouton() {
    return !Text().empty() && Focused();
}

void TVXEditPassword::CurseurALaFin() {
    SetSel(static_cast<int>(Text().size()), 0);
}

void TVXEditPassword::AppuiZoneInfo() {
    TVXEdit::AppuiZoneInfo();
    if (!ActiverBouton()) return;
    Reveler();
    CurseurALaFin();
}

void TVXEditPassword::RelachementZoneInfo() {
    TVXEdit::RelachementZoneInfo();
    // Masked whatever the edit's state: the text may have been emptied or
    // the focus lost while the eye was held.
    if (!Revele()) return;
    Masquer();
    CurseurALaFin();
}

void TVXEditPassword::KeyDown(WORD& AKey, TShiftState AShift) {
    // Ctrl+Insert copies, Shift+Delete cuts.
    if ((AKey == VK_INSERT && (AShift & ssCtrl)) || (AKey == VK_DELETE && (AShift & ssShift))) {
        AKey = 0;
        return;
    }
    TVXEdit::KeyDown(AKey, AShift);
}

void TVXEditPassword::KeyPress(Char& AKey) {
    if (AKey == kCtrlC || AKey == kCtrlX) {
        AKey = 0;
        return;
    }
    TVXEdit::KeyPress(AKey);
}

void TVXEditPassword::Dispatch(TMessage& AMessage) {
    TVXEdit::Dispatch(AMessage);
    // The eye follows the text: drawn only while there is one.
    if (AMessage.Msg == CM_TEXTCHANGED && HandleAllocated() && Focused()) Invalidate();
    // The window deactivated with the eye held: no clear text left behind.
    if (AMessage.Msg == WM_KILLFOCUS && Revele()) Masquer();
}

}  // namespace vx
