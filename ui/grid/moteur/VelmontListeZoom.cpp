// The wheel (scrolling, Ctrl: zoom) and the zoom levels of rows and text.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below (and
// takes Zoom over from VelmontListe.cpp).

bool TVelmontListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    return TCustomControl::DoMouseWheel(AShift, ADelta, APoint);
}

void TVelmontListe::ReinitialiserZoom() {}

void TVelmontListe::AppliquerPoliceZoom() {}

void TVelmontListe::AppliquerPoliceZoomGras() {}

}  // namespace vx
