#pragma once
// The live windows by number, and messages sent or posted to them.
//
// A windowed control gets a number (HWND) when its window is made and
// loses it when the window goes; numbers are never reused, so a number kept
// by someone else simply stops being a window (IsWindow answers False, a
// message sent or posted to it is dropped).
//
// SendMessage is a direct call of the window's WndProc. PostMessage queues
// the message on the UI thread's event queue: posted messages arrive in
// posting order, after the handler that posted them has returned, and one
// whose window went in between is dropped. A handler's exception goes to
// Application.HandleException.
//
// Everything here runs on the UI thread.

#include "ui/window/Messages.h"

class QWidget;

namespace vx {

// What the registry knows of a live window.
class IFenetreInscrite {
public:
    virtual void RecevoirMessage(TMessage& AMessage) = 0;
    virtual QWidget* WidgetFenetre() = 0;

protected:
    ~IFenetreInscrite() = default;
};

// A new number for the window.
HWND InscrireFenetre(IFenetreInscrite* AFenetre);
// The window is gone: its number is dead and its timers stop.
void RetirerFenetre(HWND AFenetre);
IFenetreInscrite* TrouverFenetre(HWND AFenetre);
bool IsWindow(HWND AFenetre);

// 0 when the number is not a window.
LRESULT SendMessage(HWND AFenetre, std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam);
// False when the number is not a window now.
bool PostMessage(HWND AFenetre, std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam);

}  // namespace vx
