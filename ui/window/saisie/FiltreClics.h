#pragma once
// The application-wide click filter: every mouse press (left, right or
// middle, single or double, in a frame area too) is shown to the filters
// before any window sees it, the last added first; a filter answering True
// swallows it, with its release. An in-place entry uses it to close itself
// on a press elsewhere and to keep presses away from what it covers.
//
// The record says where the press is and what is open: one of our popup
// lists (windows registered here while shown), or a popup menu.
//
// UI thread only.

#include <functional>

#include "foundation/core/Rect.h"
#include "ui/window/Canvas.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/Touches.h"

class QWidget;

namespace vx {

class TWinControl;

struct TClicVu {
    QWidget* Widget = nullptr;       // the window that would receive the press
    TWinControl* Fenetre = nullptr;  // its control (or the nearest holding it), if ours
    TPoint Ecran;                    // screen coordinates
    TMouseButton Bouton = mbLeft;
    bool Double = false;                // Qt's own double-click event
    bool DansListeSurgissante = false;  // inside one of our popup lists
    bool MenuOuvert = false;            // a popup menu is open
};

using TFiltreClics = std::function<bool(const TClicVu& AClic)>;

// A number to remove the filter with.
int AjouterFiltreClics(TFiltreClics AFiltre);
void RetirerFiltreClics(int ANumero);

}  // namespace vx
