#pragma once
// IInfoDebug: a control that can describe itself to the debugging views
// answers a new description, which the caller then owns; nullptr when it
// has nothing to tell.

#include <memory>

#include "foundation/core/Guid.h"
#include "foundation/objects/TObject.h"

namespace vx {

class IInfoDebug {
public:
    static constexpr TGUID IID = Guid("{F5184480-4CA9-4F10-9080-C198C66A1602}");
    virtual std::unique_ptr<TObject> GetInfosDebug() = 0;

protected:
    ~IInfoDebug() = default;
};

}  // namespace vx
