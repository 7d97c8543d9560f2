#pragma once
// An interface declared in C++, named by the generator's sample
// declarations by its GUID.

#include "foundation/core/Interface.h"

namespace vx {

class IExterneTest : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6A1F0D52-3C4B-4E8F-9D17-5B2A6C8E0F31}");
    virtual std::int32_t Valeur() = 0;
};

}  // namespace vx
