// Fuzz target: the payloads of exchange frames, as intermediaries hand them.
//
// Input: a kind byte (0 request, 1 response, 2 channel data, 3 channel
// signal; others taken modulo 4), then the payload. Refusals must be the
// system's own exceptions; a payload that was read writes back into the
// same bytes (the layouts have exactly one form).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/core/Exception.h"
#include "invocation/trames/TramesEchange.h"

namespace {

using namespace vx;

Octets Reecrire(std::uint8_t AGenre, std::span<const std::uint8_t> APayload) {
    switch (AGenre % 4) {
        case 0:
            return EcrireTrameRequete(LireTrameRequete(APayload));
        case 1:
            return EcrireTrameReponse(LireTrameReponse(APayload));
        case 2:
            return EcrireTrameDonneesCanal(LireTrameDonneesCanal(APayload));
        default:
            return EcrireTrameSignalCanal(LireTrameSignalCanal(APayload));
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
    if (!std::equal(octets.begin(), octets.end(), payload.begin(), payload.end())) std::abort();
    return 0;
}
