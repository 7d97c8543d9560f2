// The drawn controls the panel hovers in its own areas (fixed bottom rows,
// fixed right cells): the engine owns them and frees them; the panel only
// keeps the address of the one under the mouse.

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::OublierControleDessine(TDrawControl* AControl) {
    // No MouseLeave: the control is going, and the next move over the
    // panel finds whatever now lies under the mouse.
    if (AControl && FDrawControlSurvole == AControl) FDrawControlSurvole = nullptr;
}

}  // namespace vx
