#pragma once
// The maker of the layout-tree debugger window an HTML viewer opens from
// its developer menu. InstallerFabriquesListes stores it, with the source
// dialog's maker, in the viewer's factory variables at start-up.

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/services/I_HTMLDebug.h"

namespace vx {

class TComponent;

class TInstanciateurTVDebugger : public Implements<TObjetInterfacable, IInstanciateurTVDebugger> {
public:
    using Implements::Implements;

    // A new window over the viewer AControl, owned by AControl's form (the
    // main form when it is on none). Raises std::bad_cast when AControl is
    // not an HTML viewer.
    RefPtr<IHtmlTVDebugger> Instancier(TControl* AControl) override;

    // The owner Instancier gives the window for AControl.
    static TComponent* ProprietaireFiche(TControl* AControl);
};

// Both developer tools of the HTML viewer: the debugger window and the
// source dialog.
void InscrireOutilsDebugHtml();

}  // namespace vx
