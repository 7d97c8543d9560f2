#include "foundation/registre/DonneesRegistre.h"

#include "platform/octets/PetitBoutiste.h"
#include "platform/octets/UnitesUtf16.h"

namespace vx::DonneesRegistre {

std::vector<std::uint8_t> TexteVersDonnees(StringView ATexte) {
    return PetitBoutiste::OctetsDesUnites(ATexte);
}

String DonneesVersTexte(const std::vector<std::uint8_t>& ADonnees) {
    String r;
    for (std::size_t i = 0; i < ADonnees.size(); i += 2) {
        // A lone last byte is the low half of its unit.
        const Char c = i + 1 < ADonnees.size() ? PetitBoutiste::Lire16(&ADonnees[i]) : ADonnees[i];
        if (c == u'\0') break;
        r += c;
    }
    return r;
}

String MessageErreur(const ChaineRessource& ARes, ArgsFormat AArgs) {
    try {
        return Format(ChargerChaineRessource(ARes), AArgs);
    } catch (...) {
        return ChargerChaineRessource(ARes);
    }
}

}  // namespace vx::DonneesRegistre
