#include "mail/ecrans/ImplProtectionEnvoiCasParCas.h"

#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

TProtectionEnvoiCasParCas::TProtectionEnvoiCasParCas(std::vector<String> ADomaines)
    : TProtectionEnvoi(false, std::move(ADomaines)) {}

bool TProtectionEnvoiCasParCas::ConfirmerEnvoiHorsDomaines(
    const std::vector<String>& ADestinataires) {
    String liste;
    for (const String& d : ADestinataires) {
        if (!liste.empty()) liste += u", ";
        liste += d;
    }
    // Plain text (no mark-up option): the names come from the mails.
    const int reponse = I_MessageSimple::AfficherMessage(
        true,
        Format(ChargerChaineRessource(ImplProtectionEnvoiCasParCas_RS_ConfirmationHorsVelmont_S),
               {liste}),
        ChargerChaineRessource(ImplProtectionEnvoiCasParCas_RS_TitreConfirmationHorsVelmont),
        tmsConfirmation, {bmsOui, bmsNon}, nullptr, false, true, 0, 0);
    return reponse == kResultatOui;
}

RefPtr<IProtectionEnvoi> TInstanciateurProtectionEnvoiCasParCas::CreerProtection() {
    return RefPtr<IProtectionEnvoi>(Creer<TProtectionEnvoiCasParCas>(Domaines()));
}

}  // namespace vx
