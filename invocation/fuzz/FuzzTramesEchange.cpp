// Fuzz target: the payloads of exchange frames, as intermediaries hand them.
//
// Input: a kind byte (0 request, 1 response, 2 channel data, 3 channel
// signal, 4 routing information, 5 channel frame version 14 and its
// deciphered block, 6 channel frame version 3, 7 and 8 the request and
// response blocks of version 3; others taken modulo 9), then the bytes.
// Refusals must be the system's own exceptions. A frame payload that was
// read writes back into the same bytes (the layouts have exactly one
// form); routing information may be written otherwise (a Boolean byte of
// 2 reads as True and is written 1, text is written back as UTF-8), but
// what it writes reads back into the same bytes; so may version 3 frames
// and blocks, whose tags and ignored bytes are written as they should be.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/core/Exception.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/trames/TramesEchange.h"

namespace {

using namespace vx;

using InfoRoutage = TypeInfoInterlocuteursConnectesPortableEtDeclarant;

constexpr std::uint8_t NombreGenres = 9;
constexpr std::uint8_t GenreInfoRoutage = 4;
constexpr std::uint8_t GenreTrameAncienne = 6;
constexpr std::uint8_t GenreBlocRequeteAncien = 7;
constexpr std::uint8_t GenreBlocReponseAncien = 8;

// A version 14 frame and, read as a deciphered block, its payload and GUIDs.
Octets ReecrireTrameCanal(std::span<const std::uint8_t> AOctets) {
    const Octets octets(AOctets.begin(), AOctets.end());
    Octets payload;
    TGUID source, destination;
    try {
        LireBlocCanal(octets, payload, source, destination);
        if (EcrireBlocCanal(payload, source, destination) != octets) std::abort();
    } catch (const Exception&) {
    }
    return EcrireTrameCanal(LireTrameCanal(AOctets, kVersionTrameCanal));
}

Octets Reecrire(std::uint8_t AGenre, std::span<const std::uint8_t> APayload) {
    switch (AGenre % NombreGenres) {
        case 0:
            return EcrireTrameRequete(LireTrameRequete(APayload));
        case 1:
            return EcrireTrameReponse(LireTrameReponse(APayload));
        case 2:
            return EcrireTrameDonneesCanal(LireTrameDonneesCanal(APayload));
        case 3:
            return EcrireTrameSignalCanal(LireTrameSignalCanal(APayload));
        case 4:
            return InfoRoutage::Deserialiser(Octets(APayload.begin(), APayload.end())).Serialiser();
        case 5:
            return ReecrireTrameCanal(APayload);
        case 6:
            return EcrireTrameCanal(LireTrameCanal(APayload, kVersionTrameCanalAncienne));
        case 7:
            return EcrireBlocRequeteAncien(
                LireBlocRequeteAncien(Octets(APayload.begin(), APayload.end())));
        default:
            return EcrireBlocReponseAncien(
                LireBlocReponseAncien(Octets(APayload.begin(), APayload.end())));
    }
}

// What the kind reads back after it was written once.
Octets Relire(std::uint8_t AGenre, const Octets& AOctets) {
    switch (AGenre % NombreGenres) {
        case GenreInfoRoutage:
            return InfoRoutage::Deserialiser(AOctets).Serialiser();
        case GenreTrameAncienne:
            return EcrireTrameCanal(LireTrameCanal(AOctets, kVersionTrameCanalAncienne));
        case GenreBlocRequeteAncien:
            return EcrireBlocRequeteAncien(LireBlocRequeteAncien(AOctets));
        default:
            return EcrireBlocReponseAncien(LireBlocReponseAncien(AOctets));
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
    const std::uint8_t genre = AOctets[0] % NombreGenres;
    if (genre == GenreInfoRoutage || genre == GenreTrameAncienne ||
        genre == GenreBlocRequeteAncien || genre == GenreBlocReponseAncien) {
        if (Relire(genre, octets) != octets) std::abort();
        return 0;
    }
    if (!std::equal(octets.begin(), octets.end(), payload.begin(), payload.end())) std::abort();
    return 0;
}
