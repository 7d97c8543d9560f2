#pragma once
// The application-wide key filter: every key release (auto-repeats left
// out) is shown to the filters before any window sees it, the last added
// first; a filter answering True swallows it. A developer tool uses it to
// react to one key wherever the focus is, in any of our windows.
//
// UI thread only.

#include <functional>

#include "ui/window/Touches.h"

class QWidget;

namespace vx {

struct TToucheVue {
    QWidget* Widget = nullptr;  // the window that would receive the key
    WORD Touche = 0;            // the virtual key
    TShiftState Etat = 0;
};

using TFiltreTouches = std::function<bool(const TToucheVue& ATouche)>;

// A number to remove the filter with.
int AjouterFiltreToucheRelachee(TFiltreTouches AFiltre);
void RetirerFiltreToucheRelachee(int ANumero);

}  // namespace vx
