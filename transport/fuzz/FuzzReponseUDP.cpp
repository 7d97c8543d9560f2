// Any datagram: either refused, or a reply whose payload wraps back into
// the very same datagram.

#include <cstddef>
#include <cstdint>
#include <span>

#include "transport/decouverte/EnveloppeReponseUDP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::span<const vx::Octet> datagramme(AOctets, ATaille);
    const vx::Octets contenu = vx::DecapsulerReponseUDP(datagramme);
    if (contenu.empty()) return 0;
    const vx::Octets reponse = vx::EncapsulerReponseUDP(contenu);
    if (!std::equal(reponse.begin(), reponse.end(), datagramme.begin(), datagramme.end()))
        __builtin_trap();
    return 0;
}
