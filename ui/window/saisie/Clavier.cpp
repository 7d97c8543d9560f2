// The key pipeline of a windowed control. A key press runs, in order:
// the form's shortcut test (a shortcut ends it there), the form's KeyDown
// when it previews keys, the control's KeyDown (a
// handler that zeroes the key ends it there), the context-menu keys (the
// menu key, Shift+F10: WM_CONTEXTMENU to the control), the dialog keys the control
// does not keep (Tab moves the focus, Return and Escape go to the form's
// default and cancel buttons), then KeyPress with the character (the
// form's first again), which a handler may replace or zero. The native
// control then gets the event, carrying the replaced character when it
// changed: an edit shows what the handlers left, not what was typed.

#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/window/DemandeMenuContextuel.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

TShiftState EtatsClavier(const QKeyEvent* E) {
    return EtatTouches(static_cast<int>(E->modifiers()),
                       static_cast<int>(QGuiApplication::mouseButtons()));
}

// The Qt key that types the character (for the event carrying a replaced one).
int ToucheDuCaractere(Char C) {
    switch (C) {
        case u'\b':
            return Qt::Key_Backspace;
        case u'\t':
            return Qt::Key_Tab;
        case u'\r':
            return Qt::Key_Return;
        case 0x1B:
            return Qt::Key_Escape;
        default:
            break;
    }
    if (C >= u'a' && C <= u'z') return Qt::Key_A + (C - u'a');
    if (C >= u'A' && C <= u'Z') return Qt::Key_A + (C - u'A');
    if (C >= u'0' && C <= u'9') return Qt::Key_0 + (C - u'0');
    return Qt::Key_unknown;
}

// Tab, Return and Escape when the control leaves them to its form; True when used.
bool ToucheDialogue(TWinControl& AControle, WORD AKey, TShiftState AShift) {
    TCustomForm* forme = AControle.FormeParente();
    if (!forme) return false;
    const LRESULT code = AControle.Perform(WM_GETDLGCODE, AKey, 0);
    if (code & DLGC_WANTALLKEYS) return false;
    if (AKey == VK_TAB) {
        if ((code & DLGC_WANTTAB) || (AShift & (ssCtrl | ssAlt))) return false;
        forme->SelectNext(&AControle, (AShift & ssShift) == 0, true);
        return true;
    }
    if (AKey == VK_RETURN || AKey == VK_ESCAPE)
        return forme->Perform(CM_DIALOGKEY, AKey, AShift) != 0;
    return false;
}

}  // namespace

bool TWinControl::DoKeyDown(WORD& AKey, TShiftState AShift) {
    KeyDown(AKey, AShift);
    return AKey != 0;
}

bool TWinControl::DoKeyPress(Char& AKey) {
    KeyPress(AKey);
    return AKey != 0;
}

bool TWinControl::DoKeyUp(WORD& AKey, TShiftState AShift) {
    KeyUp(AKey, AShift);
    return AKey != 0;
}

void TWinControl::KeyDown(WORD& AKey, TShiftState AShift) {
    Declencher(OnKeyDown, this, AKey, AShift);
}

void TWinControl::KeyPress(Char& AKey) {
    Declencher(OnKeyPress, this, AKey);
}

void TWinControl::KeyUp(WORD& AKey, TShiftState AShift) {
    Declencher(OnKeyUp, this, AKey, AShift);
}

void TWinControl::ToucheEnfoncee(QKeyEvent* E, const std::function<void(QKeyEvent*)>& ANatif) {
    TCustomForm* forme = FormeParente();
    const bool apercu = forme && forme != this && forme->KeyPreview;
    E->accept();
    WORD key = ToucheVirtuelle(E->key(), (E->modifiers() & Qt::KeypadModifier) != 0);
    const TShiftState shift = EtatsClavier(E);
    if (key != 0) {
        // The form's shortcuts come first, from whichever control has the
        // focus (a form is its own parent form).
        if (forme && forme->IsShortCut(key, shift)) return;
        if (apercu && !forme->DoKeyDown(key, shift)) return;
        if (Perform(CN_KEYDOWN, key, shift) != 0) return;
        if (!DoKeyDown(key, shift)) return;
        // The menu key left by the handlers opens the context menu, as the
        // window system does; the native control never sees it.
        if (EstToucheMenuContextuel(key, shift)) {
            if (HandleAllocated()) DemanderMenuContextuel(Handle(), kPointMenuClavier);
            return;
        }
        if (ToucheDialogue(*this, key, shift)) return;
    }
    const std::u16string texte = E->text().toStdU16String();
    Char c = CaractereTouche(E->key(), static_cast<int>(E->modifiers()), texte.data(),
                             static_cast<int>(texte.size()));
    if (c != 0) {
        const Char tape = c;
        if (apercu && !forme->DoKeyPress(c)) return;
        if (!DoKeyPress(c)) return;
        if (c != tape) {
            const bool controle = c < 0x20;
            QKeyEvent remplace(QEvent::KeyPress, ToucheDuCaractere(c),
                               controle ? Qt::NoModifier : E->modifiers() & ~Qt::ControlModifier,
                               controle ? QString() : QString(QChar(c)), E->isAutoRepeat());
            ANatif(&remplace);
            return;
        }
    }
    ANatif(E);
}

void TWinControl::ToucheRelachee(QKeyEvent* E, const std::function<void(QKeyEvent*)>& ANatif) {
    TCustomForm* forme = FormeParente();
    E->accept();
    WORD key = ToucheVirtuelle(E->key(), (E->modifiers() & Qt::KeypadModifier) != 0);
    const TShiftState shift = EtatsClavier(E);
    // A key held down repeats its presses only: the release the window
    // system adds to each repeat is no key coming up.
    if (E->isAutoRepeat()) key = 0;
    if (key != 0) {
        if (forme && forme != this && forme->KeyPreview && !forme->DoKeyUp(key, shift)) return;
        if (!DoKeyUp(key, shift)) return;
    }
    ANatif(E);
}

}  // namespace vx
