#pragma once
// IGestionClient: the controller client module as the connection manager
// and the secondary servers' screens see it: the controller client, its
// event manager, until when the server refuses this address, and the
// application-level disconnection of the client.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/values/Types_ClientServeur.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

class TVxClient;

class IGestionClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1992F3F5-9E3D-4103-A5B1-182EA0F9C45C}");

    virtual TVxClient* GetClient() = 0;
    // A tick count (ms): connection requests are refused while the clock
    // is below it; 0 when the server never banned this address.
    virtual std::int64_t GetFinSuspensionAcces() = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
    // Four operations kept for their place, with no effect in the console.
    virtual std::int32_t OperationReserveeA() = 0;
    virtual bool OperationReserveeB() = 0;
    virtual void OperationReserveeC() = 0;
    virtual void OperationReserveeD() = 0;
    // The client's application-level disconnection (AForce: deactivated
    // first).
    virtual void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                             bool AForce) = 0;

protected:
    ~IGestionClient() = default;
};

}  // namespace vx
