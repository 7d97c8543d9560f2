#pragma once
// The sample a drawing zone without painting event shows while it is
// designed: a line naming the zone and its font, an arrow tick, a text on
// one line aligned left and a text of two lines aligned right, in a black
// frame round the client area. It shows what the drawing kit's routines
// give in the zone's font.

#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"

namespace vx {

class TControl;

namespace VXExempleZone {

// "<name> - <font name> <size> - <font colour>".
String TexteTitre(TControl& AZone);
void DessinerExempleConception(TCanvas& ACanvas, TControl& AZone);

}  // namespace VXExempleZone

}  // namespace vx
