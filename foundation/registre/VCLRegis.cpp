#include "foundation/registre/VCLRegis.h"

#include <algorithm>

#include "foundation/registre/DonneesRegistre.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/registre/Registre.h"

namespace vx::VCLRegis {

namespace pf = plateforme;

void TRegistre::Echec(String AMessage) {
    FErreur = true;
    FMessageErreur = std::move(AMessage);
}

std::int32_t TRegistre::LireEntier(StringView ANom, std::int32_t ADefaut, int /*AVue*/) {
    FErreur = false;
    FMessageErreur.clear();
    const auto racine = pf::RacineRegistre::MachineLocale;
    const std::string chemin = Utf16VersUtf8(FRacine);
    if (const pf::CodeErreur code = pf::OuvrirClefRegistre(racine, chemin);
        code != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(VCLRegis_RS_OuvertureClefEchec_SD,
                                             {FRacine, static_cast<std::int64_t>(code)}));
        return ADefaut;
    }
    pf::ValeurRegistre valeur;
    if (pf::LireValeurRegistre(racine, chemin, Utf16VersUtf8(ANom), valeur) != pf::ERROR_SUCCESS ||
        valeur.Donnees.size() > 4) {
        Echec(DonneesRegistre::MessageErreur(VCLRegis_RS_ClefIntrouvable_SS, {ANom, FRacine}));
        return ADefaut;
    }
    // The bytes read fill the integer from its low end.
    std::uint8_t octets[4] = {};
    std::copy(valeur.Donnees.begin(), valeur.Donnees.end(), octets);
    return static_cast<std::int32_t>(PetitBoutiste::Lire32(octets));
}

}  // namespace vx::VCLRegis
