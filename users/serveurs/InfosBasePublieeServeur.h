#pragma once
// What a server tells its clients of its published base, as far as the
// login side needs it: the kind of the base, announced again on the
// connection's server-events dispatcher whenever it changes. The connection
// layer implements the information and raises the event.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IInfosBasePublieeServeur : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{C5A8E1F3-2B74-4D09-86EA-7F3190B4D2C6}");
    // The kind of the published base (a TypeGenreBaseDemandee ordinal).
    virtual std::uint8_t GetGenreBase() = 0;

protected:
    ~IInfosBasePublieeServeur() = default;
};

enum TypeEventInfosBasePublieeServeur : std::uint8_t {
    IBPS_NomBaseChange,
    IBPS_IdentifiantBaseChange,
    IBPS_EtatChargeChange,
    IBPS_GenreBaseChange,
};

// Raised through the invoker of this signature of the connection's
// server-events dispatcher.
using TInfosBasePublieeServeurChangeEvent =
    void(RefPtr<IInfosBasePublieeServeur> AInfosBasePublieeServeur,
         TypeEventInfosBasePublieeServeur ATypeEvent);

}  // namespace vx
