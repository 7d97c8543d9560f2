#pragma once
// Who names the station the console runs on, in the host record a client
// sends its server ("IdPoste").

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IFournisseurIdPoste : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A667F03-9549-4519-94BA-222E975EA972}");

    virtual String GetIdPoste() = 0;

protected:
    ~IFournisseurIdPoste() = default;
};

}  // namespace vx
