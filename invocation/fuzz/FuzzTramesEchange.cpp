// Fuzz target: the payloads of exchange frames, as intermediaries hand them.
//
// Input: a kind byte (0 request, 1 response, 2 channel data, 3 channel
// signal, 4 routing information; others taken modulo 5), then the payload.
// Refusals must be the system's own exceptions. A frame payload that was
// read writes back into the same bytes (the layouts have exactly one
// form); routing information may be written otherwise (a Boolean byte of
// 2 reads as True and is written 1, text is written back as UTF-8), but
// what it writes reads back into the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/core/Exception.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/trames/TramesEchange.h"

namespace {

using namespace vx;

using InfoRoutage = TypeInfoInterlocuteursConnectesPortableEtDeclarant;

constexpr std::uint8_t GenreInfoRoutage = 4;

Octets Reecrire(std::uint8_t AGenre, std::span<const std::uint8_t> APayload) {
    switch (AGenre % 5) {
        case 0:
            return EcrireTrameRequete(LireTrameRequete(APayload));
        case 1:
            return EcrireTrameReponse(LireTrameReponse(APayload));
        case 2:
            return EcrireTrameDonneesCanal(LireTrameDonneesCanal(APayload));
        case 3:
            return EcrireTrameSignalCanal(LireTrameSignalCanal(APayload));
        default:
            return InfoRoutage::Deserialiser(Octets(APayload.begin(), APayload.end())).Serialiser();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return 0;
    const std::span<const std::uint8_t> payload(AOctets + 1, ATaille - 1);
    Octets octets;
    try {
        octets = Reecrire(AOctets[0], payload);
    } catch (const Exception&) {
        return 0;  // a refusal: what malformed input must give
    }
    if (AOctets[0] % 5 == GenreInfoRoutage) {
        if (InfoRoutage::Deserialiser(octets).Serialiser() != octets) std::abort();
        return 0;
    }
    if (!std::equal(octets.begin(), octets.end(), payload.begin(), payload.end())) std::abort();
    return 0;
}
