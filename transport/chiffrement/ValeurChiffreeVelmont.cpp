#include "transport/chiffrement/ValeurChiffreeVelmont.h"

#include <openssl/crypto.h>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Hexa.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx::ValeurChiffreeVelmont {

namespace {

constexpr std::size_t kChiffresDrapeaux = 8;

void EffacerTexte(String& ATexte) {
    OPENSSL_cleanse(ATexte.data(), ATexte.size() * sizeof(Char));
    ATexte.clear();
}

}  // namespace

Octets ChiffrerTexte(StringView ATexte) {
    String texte = Trim(ATexte);
    Octets resultat = ChiffrementVelmont::ChiffrerChaine(texte);
    EffacerTexte(texte);
    return resultat;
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
    Octets bloc(ANombreMots * 4);
    for (std::size_t i = 0; i < ANombreMots; ++i) PetitBoutiste::Ecrire32(&bloc[4 * i], AMots[i]);
    String texte = ChiffrementVelmont::DechiffrerAncienneChaine(bloc.data(), bloc.size());
    OPENSSL_cleanse(bloc.data(), bloc.size());
    Octets resultat = ChiffrerTexte(texte);
    EffacerTexte(texte);
    return resultat;
}

}  // namespace vx::ValeurChiffreeVelmont
