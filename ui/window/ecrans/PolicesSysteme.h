#pragma once
// The system's fonts, fixed like its metrics (MetriquesSysteme.h) so that
// native widgets look the same on every desktop: Tahoma 8 pt at the
// current DPI (11 pixels of em height at 96 DPI), each in the system
// colour of its texts. The message font is the application font of the
// native widgets that no control dresses; the menu font is each popup
// menu's default; the hint font each hint window's.

#include "ui/window/Police.h"

namespace vx {

TFont PoliceMessageSysteme();
TFont PoliceMenuSysteme();
TFont PoliceBulleSysteme();

}  // namespace vx
