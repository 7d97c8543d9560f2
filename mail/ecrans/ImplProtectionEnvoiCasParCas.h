#pragma once
// The recipient guard the console installs: recipients outside the maker's
// domains are not refused at once, the user is asked once for the whole
// batch in a confirmation box listing them, and the batch leaves only on
// "Oui".
//
//   RefPtr<IInstanciateurProtectionEnvoi> f(Creer<TInstanciateurProtectionEnvoiCasParCas>());
//   // f->CreerProtectionEnvoi: as TInstanciateurProtectionEnvoi, with this guard

#include "foundation/core/ChaineRessource.h"
#include "mail/protection/ImplProtectionEnvoi.h"

namespace vx {

VX_RESOURCESTRING(ImplProtectionEnvoiCasParCas_RS_ConfirmationHorsVelmont_S,
                  u"Veuillez confirmer ou annuler l'envoi de courriers électroniques à ces "
                  u"adresses : %s");
VX_RESOURCESTRING(ImplProtectionEnvoiCasParCas_RS_TitreConfirmationHorsVelmont,
                  u"Message interne : confirmation d'envoi de courriers électroniques à des "
                  u"adresses hors Velmont");

class TProtectionEnvoiCasParCas : public TProtectionEnvoi {
public:
    explicit TProtectionEnvoiCasParCas(
        std::vector<String> ADomaines = DomainesVelmont::ParDefaut());

protected:
    // Asks the user, the recipients joined by ", "; True only for "Oui".
    bool ConfirmerEnvoiHorsDomaines(const std::vector<String>& ADestinataires) override;
};

class TInstanciateurProtectionEnvoiCasParCas : public TInstanciateurProtectionEnvoi {
public:
    using TInstanciateurProtectionEnvoi::TInstanciateurProtectionEnvoi;

protected:
    RefPtr<IProtectionEnvoi> CreerProtection() override;
};

}  // namespace vx
