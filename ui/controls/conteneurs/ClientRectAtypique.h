#pragma once
// A container whose usable client area is not its plain client area (a
// group box keeps room for its caption and frame): layout code asks it for
// that area instead of ClientRect.

#include "foundation/core/Guid.h"
#include "foundation/core/Rect.h"

namespace vx {

class IClientRectAtypique {
public:
    static constexpr TGUID IID = Guid("{372238FB-8C02-49E3-AA96-402153D4F1B9}");
    virtual TRect GetClientRectAtypique() = 0;

protected:
    ~IClientRectAtypique() = default;
};

}  // namespace vx
