#pragma once
// The HTTP client configuration dialog as the configuration menu opens it.
// The graphical HTTP client sessions live above the console's screens: they
// register this interface in the dictionary of extensions at start-up, and
// the menu reaches the dialog only through it.

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IAttente;
class TComponent;

class IAfficheurConfigClientsHttp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FF8EF1EF-0A96-4B36-B50D-48B3955D8DA9}");

    // Shows, modally over AProprietaire, the configuration of ASessionsHttp
    // (the application's HTTP client sessions); AAttente serves the long
    // operations.
    virtual void AfficherConfigClientsHttp(TComponent* AProprietaire, IAttente* AAttente,
                                           IInterface* ASessionsHttp) = 0;

protected:
    ~IAfficheurConfigClientsHttp() = default;
};

}  // namespace vx
