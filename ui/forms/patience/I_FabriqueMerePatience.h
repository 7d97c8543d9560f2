#pragma once
// IFabriqueMerePatience: what a wait window tells the factory that made it.

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"

namespace vx {

class IFabriqueMerePatience : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5EFEF9F8-0B04-4E2B-94AD-B0E97A4BE0F4}");
    // The window of AKey is being destroyed: the factory drops it.
    virtual void Oublier(const TGUID& AKey) = 0;
};

}  // namespace vx
