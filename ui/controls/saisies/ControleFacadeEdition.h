#pragma once
// IControleFacadeEdition: a control drawn like an edit, over which an
// in-place entry field opens. The caller asks for the zone with a mode (0
// for a text entry, 2 for an integer or a time) and lays the field there.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Rect.h"

namespace vx {

class IControleFacadeEdition {
public:
    static constexpr TGUID IID = Guid("{331FC059-5A73-43ED-A37E-DB928F064646}");
    // The rectangle, in the control's client coordinates, where the entry
    // field opens for AMode.
    virtual TRect GetZoneEdition(std::uint8_t AMode) = 0;

protected:
    ~IControleFacadeEdition() = default;
};

}  // namespace vx
