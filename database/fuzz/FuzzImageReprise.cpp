// Fuzz target: the recovery image a save leaves beside a base file, as the
// next opening finds it (a crash may have torn it, anything may have
// replaced it).
//
// Input: the sidecar's bytes. The check never raises. An image it calls
// complete is exactly what the writer makes of that image and origin (but
// for the reserved word, which no check covers); anything else gives
// nothing back. Any crash, sanitizer report, exception or allocation the
// input cannot back is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "database/ouverture/FichierReprise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    Octets image{1};
    TypeOrigineReprise origine{7, 7};
    TypeEtatReprise etat;
    try {
        etat = DecoderReprise(AOctets, ATaille, image, origine);
    } catch (...) {
        std::abort();
    }
    if (etat != TypeEtatReprise::Complete) {
        if (!image.empty() || origine.ModificationNs != -1 || origine.Taille != -1) std::abort();
        return 0;
    }
    const Octets refait = EncoderReprise(image, origine);
    constexpr std::size_t kReserve = 44;
    if (refait.size() != ATaille || std::memcmp(refait.data(), AOctets, kReserve) != 0 ||
        std::memcmp(refait.data() + kTailleEnteteImageReprise, AOctets + kTailleEnteteImageReprise,
                    ATaille - kTailleEnteteImageReprise) != 0)
        std::abort();
    return 0;
}
