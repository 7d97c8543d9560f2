#pragma once
// What a multi-line editor asks of its form's keyboard handling, answered
// after the control's own WM_GETDLGCODE: Return and Escape stay with the
// editor (the form's default and cancel buttons do not take them), Tab
// only when the editor types tabs.

#include "ui/window/Messages.h"
#include "ui/window/Touches.h"

namespace vx {

inline void CompleterCodeDialogueEdition(TMessage& AMessage, bool AAvecTabulations) {
    if (AMessage.WParam == VK_RETURN || AMessage.WParam == VK_ESCAPE)
        AMessage.Result |= DLGC_WANTALLKEYS;
    else if (AMessage.WParam == VK_TAB && AAvecTabulations)
        AMessage.Result |= DLGC_WANTTAB;
}

}  // namespace vx
