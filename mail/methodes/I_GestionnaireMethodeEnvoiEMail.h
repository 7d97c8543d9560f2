#pragma once
// Builds the three objects of a send (method, converter, recipient guard)
// from the sending settings.
#include "mail/methodes/I_ConstructeurMethodeEnvoiEMail.h"
#include "mail/methodes/I_InstanciateurConvertisseurEMail.h"
#include "mail/protection/I_ProtectionEnvoi.h"

namespace vx {

class IGestionnaireMethodeEnvoiEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{958CE568-CB88-40A3-9083-663F9615BDC1}");
    // The first registered builder that handles the settings makes the
    // method; when none does, AMethode is left as it was given.
    virtual void GetMethodeEnvoiEMail(RefPtr<IMethodeEnvoiEMail>& AMethode,
                                      const TypeParametresSmtp& AParametres) = 0;
    virtual void GetConvertisseurEMail(RefPtr<IConvertisseurEMail>& AConvertisseur,
                                       const TypeParametresSmtp& AParametres) = 0;
    // Empty without a guard factory, or when the factory gives none.
    virtual void GetProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                                    const TypeParametresSmtp& AParametres) = 0;
    virtual void AjouterConstructeur(
        const RefPtr<IConstructeurMethodeEnvoiEMail>& AConstructeur) = 0;
};

}  // namespace vx
