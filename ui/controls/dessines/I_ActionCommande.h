#pragma once
// IActionCmd: how a command object drives a clickable control (a drawn
// control, a flat image button) without knowing its class: it enables,
// shows, wires the click and the destruction notice, shows the control
// pressed while its command runs, and asks where the control stands on
// the screen to open a menu under it.

#include <functional>

#include "foundation/core/Guid.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/Canvas.h"

namespace vx {

// The sender is the control itself, whatever its kind: windowless drawn
// controls are not window controls, so the sender is given as an object.
using TNotifyEventCmd = std::function<void(TObject* ASender)>;

class IActionCmd : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B0893A5-B718-4E91-983F-B18492B4D209}");

    virtual void SetEnabled(bool AValue) = 0;
    virtual void SetVisible(bool AValue) = 0;
    virtual void SetOnClick(TNotifyEventCmd AEvent) = 0;
    virtual void SetHint(const String& AValue) = 0;
    virtual void SetShowHint(bool AValue) = 0;
    virtual void SetOnDestroy(TNotifyEventCmd AEvent) = 0;
    // Drawn pressed until AfficherRelache, whatever the mouse does.
    virtual void AfficherEnfonce() = 0;
    virtual void AfficherRelache() = 0;
    // The control's rectangle on the screen.
    virtual TRect GetRectEcran() = 0;
    // The screen point under the control's bottom-left corner.
    virtual TPoint GetPointSousControle() = 0;

protected:
    ~IActionCmd() = default;
};

}  // namespace vx
