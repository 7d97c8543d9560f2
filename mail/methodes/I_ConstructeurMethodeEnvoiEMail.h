#pragma once
// A builder of sending methods, asked in turn by the sending-method manager.
#include "mail/html/I_MethodeEnvoiEMail.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

class IConstructeurMethodeEnvoiEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C8E97CDF-CCF2-4367-9028-43B11ECFF2F9}");
    // This builder makes methods for these settings.
    virtual bool GereParametres(const TypeParametresSmtp& AParametres) = 0;
    virtual void CreerMethode(RefPtr<IMethodeEnvoiEMail>& AMethode,
                              const TypeParametresSmtp& AParametres) = 0;
};

}  // namespace vx
