#pragma once
// Keys and shift states as the controls see them: virtual-key codes, the
// shift state of a key or mouse event, and their translation from Qt.

#include <cstdint>
#include <functional>

#include "foundation/core/Types.h"

namespace vx {

using WORD = std::uint16_t;

enum TShiftFlag : std::uint16_t {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
    // A left press soon after a double click on the same control (a
    // triple click: edits select their whole text).
    ssTriple = 0x80
};
using TShiftState = std::uint16_t;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

inline constexpr WORD VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
                      VK_CONTROL = 0x11, VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
                      VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
                      VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
                      VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_NUMPAD0 = 0x60, VK_F1 = 0x70,
                      VK_F2 = 0x71, VK_F11 = 0x7A, VK_APPS = 0x5D, VK_ADD = 0x6B,
                      VK_SUBTRACT = 0x6D;

// The virtual key of a Qt key (letters and digits are their upper-case
// character); 0 for a key without one.
WORD ToucheVirtuelle(int AToucheQt, bool APaveNumerique = false);
// The Qt key of a virtual key (the inverse of the above).
int ToucheQt(WORD AToucheVirtuelle);
// The shift state of Qt's modifiers and buttons (Qt::KeyboardModifiers,
// Qt::MouseButtons as integers, to keep Qt out of this header).
TShiftState EtatTouches(int AModificateursQt, int ABoutonsQt);
// The modifier keys held now (ssShift, ssCtrl, ssAlt), as the window
// system says: for a handler that learns of an action without its shift
// state (a double click, a change of the current cell).
TShiftState ModificateursEnfonces();
// Where ModificateursEnfonces reads them from (a test holds keys so);
// empty: the window system again. Gives back the former reader.
using TLecteurModificateurs = std::function<TShiftState()>;
TLecteurModificateurs DefinirLecteurModificateurs(TLecteurModificateurs ALecteur);
// The character a key event gives to KeyPress: its text's first unit, or
// the control character of Ctrl+letter (#1 for Ctrl+A … #26 for Ctrl+Z),
// #8, #9, #13 and #27 for Backspace, Tab, Return and Escape; 0 for none.
Char CaractereTouche(int AToucheQt, int AModificateursQt, const Char* ATexte, int ALongueur);

}  // namespace vx
