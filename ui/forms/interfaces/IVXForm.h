#pragma once
// What code that knows only a form may ask of a skinned form: force its
// next close past CloseQuery, and whether it is shown modally.

#include "foundation/core/Guid.h"

namespace vx {

class IVXForm {
public:
    static constexpr TGUID IID = Guid("{03E9A891-8013-42E0-913E-59E69AA3D2CE}");
    virtual void SetFermetureForcee(bool AValeur) = 0;
    virtual bool GetFermetureForcee() = 0;
    virtual bool EstModale() = 0;

protected:
    ~IVXForm() = default;
};

}  // namespace vx
