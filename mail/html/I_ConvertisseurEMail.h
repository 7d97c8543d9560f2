#pragma once
// Turns the HTML mails of a batch into mails ready for SMTP.
#include "foundation/core/Interface.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"
#include "mail/html/CourriersHtml.h"
#include "mail/smtp/Type_CourrierSmtp.h"

namespace vx {

class IConvertisseurEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{66B23102-31BF-47B3-9B2F-9743944DCC2B}");

    // One SMTP mail per HTML mail, in the same order. AExpediteurMethode
    // is the identity the sending method imposes (empty when none);
    // AInhiberCopieCourrier: no copy kept for preservation.
    virtual TypeCourriersSmtp ConvertirCourriers(const TCourriersHtml& ACourriers,
                                                 const TypeNomEtAdresseEMail& AExpediteurMethode,
                                                 bool AInhiberCopieCourrier) = 0;
};

}  // namespace vx
