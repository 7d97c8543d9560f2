#include "transport/chiffrement/ChiffrementVelmont.h"

#include <cstring>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "platform/memoire/OctetsSecrets.h"
#include "platform/memoire/TexteSecret.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/ClairUtf8.h"
#include "transport/chiffrement/NombreAleatoire.h"

namespace vx::ChiffrementVelmont {

namespace {

constexpr std::size_t kTailleGraine = 4;

using plateforme::OctetsSecrets;
using plateforme::TexteSecret;

}  // namespace

void ChiffrerTampon(const void* ASource, void* ADestination, std::size_t ATaille,
                    const void* AGraine, std::size_t ATailleGraine) {
    if (ATaille % 2 != 0) throw ERangeError(ChiffrementVelmont_RS_TailleImpaire);
    if (ATaille == 0) return;
    TypeEtatNombreAleatoire etat;
    NombreAleatoire::InitialiserNombreAleatoire(etat, AGraine, ATailleGraine);
    const auto* source = static_cast<const std::uint8_t*>(ASource);
    auto* destination = static_cast<std::uint8_t*>(ADestination);
    for (std::size_t i = 0; i < ATaille; i += 2) {
        const std::uint16_t mot = PetitBoutiste::Lire16(source + i);
        PetitBoutiste::Ecrire16(destination + i, mot ^ NombreAleatoire::TirerNombreAleatoire(etat));
    }
}

Octets ChiffrerOctets(const Octets& AClair) {
    const std::size_t n = AClair.size();
    const std::size_t p = (n | 15) + 1;
    Octets resultat(kTailleGraine + p, static_cast<Octet>(p - n));
    const std::uint32_t graine = NombreAleatoire::NombreAleatoire32();
    PetitBoutiste::Ecrire32(resultat.data(), graine);
    if (n) std::memcpy(&resultat[kTailleGraine], AClair.data(), n);
    ChiffrerTampon(&resultat[kTailleGraine], &resultat[kTailleGraine], p, resultat.data(),
                   kTailleGraine);
    return resultat;
}

Octets ChiffrerChaine(StringView ATexte) {
    const OctetsSecrets clair = ClairUtf8(ATexte);
    return ChiffrerOctets(clair.Valeur());
}

std::size_t TailleClairMax(std::size_t ATailleChiffree) {
    return ATailleChiffree > kTailleGraine ? ATailleChiffree - kTailleGraine : 0;
}

bool EssayerDechiffrerOctetsDans(const Octets& AChiffre, std::uint8_t* ADestination,
                                 std::size_t ACapacite, std::size_t& ATaille) {
    ATaille = 0;
    const std::size_t l = AChiffre.size();
    if (l <= kTailleGraine || (l - kTailleGraine) % 16 != 0) return false;
    const std::size_t n = l - kTailleGraine;
    if (n > ACapacite) return false;
    ChiffrerTampon(&AChiffre[kTailleGraine], ADestination, n, AChiffre.data(), kTailleGraine);
    const std::size_t p = ADestination[n - 1];
    bool valide = p >= 1 && p <= 16 && p <= n;
    for (std::size_t i = n - (valide ? p : 0); valide && i < n; ++i) valide = ADestination[i] == p;
    if (!valide) return false;
    ATaille = n - p;
    return true;
}

bool EssayerDechiffrerOctets(const Octets& AChiffre, Octets& AClair) {
    AClair.clear();
    OctetsSecrets clair(TailleClairMax(AChiffre.size()));
    std::size_t taille = 0;
    if (!EssayerDechiffrerOctetsDans(AChiffre, clair.data(), clair.size(), taille)) return false;
    AClair.assign(clair.data(), clair.data() + taille);
    return true;
}

Octets DechiffrerOctets(const Octets& AChiffre) {
    Octets clair;
    if (!EssayerDechiffrerOctets(AChiffre, clair))
        throw Exception(ChiffrementVelmont_RS_ErreurDechiffrement);
    return clair;
}

bool EssayerDechiffrerChaine(const Octets& AChiffre, String& ATexte) {
    ATexte.clear();
    OctetsSecrets clair;
    {
        Octets lu;
        if (!EssayerDechiffrerOctets(AChiffre, lu)) return false;
        clair = OctetsSecrets(std::move(lu));
    }
    ATexte = Utf8VersUtf16(clair.data(), clair.size());
    return true;
}

String DechiffrerChaine(const Octets& AChiffre) {
    String texte;
    if (!EssayerDechiffrerChaine(AChiffre, texte))
        throw Exception(ChiffrementVelmont_RS_ErreurDechiffrement);
    return texte;
}

int ComparerChiffres(const Octets& AGauche, const Octets& ADroite,
                     TOptionsComparaison AModeComparaison) {
    if (&AGauche == &ADroite || AGauche == ADroite) return 0;
    const TexteSecret gauche(DechiffrerChaine(AGauche));
    const TexteSecret droite(DechiffrerChaine(ADroite));
    const int r = ComparerSelonLocale(gauche, droite, AModeComparaison);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void DechiffrerAncienBloc(const void* ABloc, std::size_t ATailleBloc, void* ADestination,
                          std::size_t ANombreOctets) {
    if (ATailleBloc < kTailleGraine || ANombreOctets > ATailleBloc - kTailleGraine)
        throw ERangeError(ChiffrementVelmont_RS_BlocTropCourt);
    const auto* bloc = static_cast<const std::uint8_t*>(ABloc);
    OctetsSecrets clair(ATailleBloc - kTailleGraine);
    ChiffrerTampon(bloc + kTailleGraine, clair.data(), clair.size(), bloc, kTailleGraine);
    if (ANombreOctets) std::memcpy(ADestination, clair.data(), ANombreOctets);
}

String DechiffrerAncienneChaine(const void* ABloc, std::size_t ATailleBloc) {
    if (ATailleBloc < kTailleGraine) throw ERangeError(ChiffrementVelmont_RS_BlocTropCourt);
    const std::size_t caracteres = (ATailleBloc - kTailleGraine) / 2;
    OctetsSecrets clair(caracteres * 2);
    DechiffrerAncienBloc(ABloc, ATailleBloc, clair.data(), clair.size());
    TexteSecret texte;
    for (std::size_t i = 0; i < caracteres; ++i) {
        const Char c = PetitBoutiste::Lire16(&clair[2 * i]);
        if (c == 0) break;
        texte.Ajouter(c);
    }
    return texte.Valeur();
}

std::uint32_t ModeComparaisonEnDrapeaux(TOptionsComparaison AModeComparaison) {
    std::uint32_t drapeaux = 0;
    if (AModeComparaison.Contient(TOptionComparaison::ocIgnorerCasse))
        drapeaux |= kDrapeauIgnorerCasse;
    if (AModeComparaison.Contient(TOptionComparaison::ocIgnorerNonEspacants))
        drapeaux |= kDrapeauIgnorerNonEspacants;
    return drapeaux;
}

TOptionsComparaison DrapeauxEnModeComparaison(std::uint32_t ADrapeaux) {
    TOptionsComparaison mode;
    if (ADrapeaux & kDrapeauIgnorerCasse) mode.Inclure(TOptionComparaison::ocIgnorerCasse);
    if (ADrapeaux & kDrapeauIgnorerNonEspacants)
        mode.Inclure(TOptionComparaison::ocIgnorerNonEspacants);
    return mode;
}

}  // namespace vx::ChiffrementVelmont
