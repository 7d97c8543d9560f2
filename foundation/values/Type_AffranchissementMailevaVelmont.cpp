#include "foundation/values/Type_AffranchissementMailevaVelmont.h"

#include <array>
#include <cstdint>

namespace vx {

namespace Type_AffranchissementMailevaVelmont {

namespace {

constexpr std::array<const ChaineRessource*, AMVX_STD_LETTRE_PRIORITAIRE + 1> Libelles = {
    &Type_AffranchissementMailevaVelmont_RS_LettreGrandCompte,
    &Type_AffranchissementMailevaVelmont_RS_EcopliGrandCompte,
    &Type_AffranchissementMailevaVelmont_RS_LettreVerte,
    &Type_AffranchissementMailevaVelmont_RS_EcopliEconomique,
    &Type_AffranchissementMailevaVelmont_RS_StdLettrePrioritaire,
};

}  // namespace

String LibelleAffranchissement(TypeAffranchissementMailevaVelmont AAffranchissement) {
    return ChargerChaineRessource(*Libelles.at(AAffranchissement));
}

}  // namespace Type_AffranchissementMailevaVelmont

bool MailevaDepasseCinqFeuilles(int ANombrePages, bool ARectoVerso, bool AFeuilleEnPlus) {
    // 64-bit so that rounding up and the extra sheet cannot overflow.
    std::int64_t feuilles = ANombrePages;
    if (ARectoVerso) feuilles = (feuilles + 1) / 2;
    if (AFeuilleEnPlus) ++feuilles;
    return feuilles > 5;
}

}  // namespace vx
