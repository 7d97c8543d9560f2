#pragma once
// The execution context: a text naming the instance of a server or a client
// (given on the command line, or derived from the executable's path), with
// a kind chosen by its creator and a second, associated text.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IContexteExecution : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}");
    virtual String Contexte() = 0;
    // Empty at creation.
    virtual String TexteAssocie() = 0;
    virtual void SetTexteAssocie(StringView ATexte) = 0;
    // The special folders put the data of kind 0 under "Serveurs", of kind 1
    // under "Plannings", of kind 2 under "Installations".
    virtual std::uint8_t Genre() = 0;
};

}  // namespace vx
