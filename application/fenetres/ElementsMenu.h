#pragma once
// Menus as the application framework sees them: items found by their
// component name and clicked by program. The window layer gives its menus
// and items through these interfaces.
//
// An item is held by counted reference: the window layer's item object
// stays valid after its widget is destroyed and then answers that it is
// disabled and has no click handler, so that a registry of items never
// reaches a destroyed widget.

#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IElementMenu : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7A2E9D14-3B6C-4F81-A5D0-E94C2B7F1863}");
    // The component name (empty for an unnamed item).
    virtual String GetNom() = 0;
    virtual bool GetActif() = 0;
    // A click handler is attached now.
    virtual bool AGestionnaireClic() = 0;
    // Calls the click handler with the sender (nothing without one).
    virtual void Cliquer(IInterface* AEmetteur) = 0;
    virtual std::vector<RefPtr<IElementMenu>> GetSousElements() = 0;
};

class IMenu : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C3F71A58-6E29-4D0B-8B47-1D5A9E2C6F04}");
    // The top-level items, in order.
    virtual std::vector<RefPtr<IElementMenu>> GetElements() = 0;
};

}  // namespace vx
