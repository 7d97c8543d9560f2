#include "transport/decouverte/EnveloppeReponseUDP.h"

#include "foundation/values/Mathematique.h"
#include "transport/constantes/ConstantesProjet.h"

namespace vx {

namespace {

// Datagrams of 0x7FFFFFFF + 13 bytes and more are refused: their length
// does not fit the 32-bit counts of the layers above.
constexpr std::size_t kTailleMax = 0x7FFFFFFFull + kTailleEnteteReponseUDP + 1;

std::uint64_t LireLE(std::span<const Octet> AOctets, std::size_t ATaille) {
    std::uint64_t v = 0;
    for (std::size_t i = ATaille; i-- > 0;) v = (v << 8) | AOctets[i];
    return v;
}

void EcrireLE(Octet* AOctets, std::uint64_t AValeur, std::size_t ATaille) {
    for (std::size_t i = 0; i < ATaille; ++i) AOctets[i] = static_cast<Octet>(AValeur >> (8 * i));
}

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
    if (LireLE(ADatagramme, 8) != kMotEnteteReponseUDP) return {};
    const std::span<const Octet> contenu = ADatagramme.subspan(kTailleEnteteReponseUDP);
    if (LireLE(ADatagramme.subspan(8), 4) != Controle(contenu)) return {};
    return Octets(contenu.begin(), contenu.end());
}

Octets EncapsulerReponseUDP(std::span<const Octet> AContenu) {
    Octets datagramme(kTailleEnteteReponseUDP + AContenu.size());
    EcrireLE(datagramme.data(), kMotEnteteReponseUDP, 8);
    EcrireLE(datagramme.data() + 8, Controle(AContenu), 4);
    std::copy(AContenu.begin(), AContenu.end(), datagramme.begin() + kTailleEnteteReponseUDP);
    return datagramme;
}

}  // namespace vx
