#pragma once
// Makes the recipient guard a send needs, or none.
#include "foundation/core/Interface.h"
#include "mail/parametres/ParametresInternet.h"
#include "mail/protection/I_ProtectionEnvoi.h"

namespace vx {

class IInstanciateurProtectionEnvoi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B79481BC-0DC8-4429-8B27-AAD687BCB41E}");
    // AProtection is left empty when the send needs no guard.
    virtual void CreerProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                                      const TypeParametresSmtp& AParametres) = 0;
};

}  // namespace vx
