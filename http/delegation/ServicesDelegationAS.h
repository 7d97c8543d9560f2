#pragma once
// The delegation services of a web server as a console calls them: the
// management of the configurations and the checks of an identity
// provider's metadata address (ServicesDelegationAS.vxd), and the
// notifications that answer those checks.
//
// The check services and their notifications have this system's own
// identifiers. A check answers later, on the notification, with the call
// identifier the console gave: a console takes only the answer to its
// latest call.

#include <vector>

#include "http/delegation/ParametresDelegationCas.h"
#include "http/delegation/RecordsDelegationWsFedAS.h"
#include "http/delegation/ServicesDelegationAS.vxd.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

class INotifASIntegrationSaml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2C9E4F61-8A07-4B3D-A5F2-7D1B60E94C25}");
    virtual void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                               TypeStatutContactServeur AEtat) = 0;
    virtual void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AUrlLogin,
                                                 const std::vector<TypeClaim>& AClaims,
                                                 TypeStatutContactServeur AEtat) = 0;
};

class INotifASIntegrationWsFed : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D4A7B830-1E5C-4F96-8B2D-3C6E09F5A147}");
    virtual void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                               TypeStatutContactServeur AEtat) = 0;
    virtual void SurReussiteVerificationMetadata(const TGUID& AIdAppel,
                                                 const TypeParamAuthWsFed& AParamAuthWsFed,
                                                 TypeStatutContactServeur AEtat) = 0;
};

}  // namespace vx
