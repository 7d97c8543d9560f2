#include "transport/decouverte/EnveloppeReponseUDP.h"

#include "foundation/values/Mathematique.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/constantes/ConstantesProjet.h"

namespace vx {

namespace {

// Datagrams of 0x7FFFFFFF + 13 bytes and more are refused: their length
// does not fit the 32-bit counts of the layers above.
constexpr std::size_t kTailleMax = 0x7FFFFFFFull + kTailleEnteteReponseUDP + 1;

std::uint32_t Controle(std::span<const Octet> AContenu) {
    // A non-null buffer even for no bytes: the CRC of nothing is the
    // initial value.
    static constexpr Octet kRien = 0;
    const Octet* p = AContenu.empty() ? &kRien : AContenu.data();
    return TMethodesMathematique::Crc32(p, AContenu.size(), 0xFFFFFFFFu) ^ MasqueReponseUDP();
}

}  // namespace

Octets DecapsulerReponseUDP(std::span<const Octet> ADatagramme) {
    if (ADatagramme.size() <= kTailleEnteteReponseUDP || ADatagramme.size() >= kTailleMax)
        return {};
    LecteurOctets lecteur(ADatagramme);
    std::uint64_t mot;
    std::uint32_t controle;
    if (!lecteur.Lire64(mot) || mot != kMotEnteteReponseUDP || !lecteur.Lire32(controle)) return {};
    const std::span<const Octet> contenu = lecteur.Reste();
    if (controle != Controle(contenu)) return {};
    return Octets(contenu.begin(), contenu.end());
}

Octets EncapsulerReponseUDP(std::span<const Octet> AContenu) {
    Octets datagramme(kTailleEnteteReponseUDP + AContenu.size());
    PetitBoutiste::Ecrire64(datagramme.data(), kMotEnteteReponseUDP);
    PetitBoutiste::Ecrire32(datagramme.data() + 8, Controle(AContenu));
    std::copy(AContenu.begin(), AContenu.end(), datagramme.begin() + kTailleEnteteReponseUDP);
    return datagramme;
}

}  // namespace vx
