#include "transport/chiffrement/ValeurChiffreeVelmont.h"

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Hexa.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/memoire/TexteSecret.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx::ValeurChiffreeVelmont {

namespace {

constexpr std::size_t kChiffresDrapeaux = 8;

using plateforme::OctetsSecrets;
using plateforme::TexteSecret;

}  // namespace

Octets ChiffrerTexte(StringView ATexte) {
    const TexteSecret texte(Trim(ATexte));
    return ChiffrementVelmont::ChiffrerChaine(texte);
}

String EnHexa(const Octets& AValeurChiffree, TOptionsComparaison AModeComparaison) {
    const std::uint32_t drapeaux = ChiffrementVelmont::ModeComparaisonEnDrapeaux(AModeComparaison);
    Octet octets[4];
    PetitBoutiste::Ecrire32(octets, drapeaux);
    return Hexa::OctetsEnHexa(AValeurChiffree, true) + Hexa::OctetsEnHexa(octets, 4, true);
}

void LireHexa(StringView ATexte, Octets& AValeurChiffree, TOptionsComparaison& AModeComparaison) {
    if (ATexte.size() < kChiffresDrapeaux) throw EConvertError(Hexa_RS_ValeurHexaIncorrecte);
    const StringView valeur = ATexte.substr(0, ATexte.size() - kChiffresDrapeaux);
    if (valeur.size() % 2 != 0) throw EConvertError(Hexa_RS_ValeurHexaIncorrecte);
    Octets octets(valeur.size() / 2);
    Hexa::HexaEnOctets(valeur, octets.data(), static_cast<int>(octets.size()));
    Octet drapeaux[4];
    Hexa::HexaEnOctets(ATexte.substr(valeur.size()), drapeaux, 4);
    AValeurChiffree = std::move(octets);
    AModeComparaison =
        ChiffrementVelmont::DrapeauxEnModeComparaison(PetitBoutiste::Lire32(drapeaux));
}

Octets ChiffrerDepuisAncienBloc(const std::uint32_t* AMots, std::size_t ANombreMots) {
    // The words as they lie in the stored record (little-endian).
    OctetsSecrets bloc(ANombreMots * 4);
    for (std::size_t i = 0; i < ANombreMots; ++i) PetitBoutiste::Ecrire32(&bloc[4 * i], AMots[i]);
    const TexteSecret texte(ChiffrementVelmont::DechiffrerAncienneChaine(bloc.data(), bloc.size()));
    return ChiffrerTexte(texte);
}

}  // namespace vx::ValeurChiffreeVelmont
