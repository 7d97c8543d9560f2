/*
 * Tests the control step by step, null first, then calls SetFocus; an EInvalidOperation raised
 * there in spite of the tests becomes a plain False.
 */
#include "ui/window/saisie/Focus.h"

#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/ErreursControles.h"

namespace vx {

bool EssayerDonnerFocus(TWinControl* AControl) {
    if (!AControl || !AControl->HandleAllocated() || AControl->EtatContient(csDestroying))
        return false;
    if (!AControl->CanFocus()) return false;
    try {
        AControl->SetFocus();
    } catch (const EInvalidOperation&) {
        return false;
    }
    return true;
}

}  // namespace vx
