#pragma once
// Makes the converter of a send.
#include "mail/html/I_ConvertisseurEMail.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

class IInstanciateurConvertisseurEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3C78306B-520B-4703-A6D7-EA2EC810B67A}");
    virtual void CreerConvertisseurEMail(RefPtr<IConvertisseurEMail>& AConvertisseur,
                                         const TypeParametresSmtp& AParametres) = 0;
};

}  // namespace vx
