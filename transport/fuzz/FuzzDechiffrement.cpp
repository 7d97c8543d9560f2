// Any stored or received bytes given to the deciphering routines: refused
// without raising, or deciphered into clear bytes that encipher back into a
// value deciphering to the same bytes. Legacy blocks never read past the
// block.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::Octets valeur(AOctets, AOctets + ATaille);
    vx::Octets clair;
    if (vx::ChiffrementVelmont::EssayerDechiffrerOctets(valeur, clair)) {
        if (vx::ChiffrementVelmont::DechiffrerOctets(
                vx::ChiffrementVelmont::ChiffrerOctets(clair)) != clair)
            __builtin_trap();
    } else if (!clair.empty()) {
        __builtin_trap();
    }

    try {
        (void)vx::ChiffrementVelmont::DechiffrerAncienneChaine(AOctets, ATaille);
    } catch (const vx::ERangeError&) {
        // Odd lengths and blocks shorter than their seed.
    }

    static const vx::PChiffreur chiffreur = vx::CreerChiffreurAESParDefaut();
    if (chiffreur->EssayerDechiffrer(valeur, clair)) {
        if (chiffreur->Dechiffrer(chiffreur->Chiffrer(clair)) != clair) __builtin_trap();
    } else if (!clair.empty()) {
        __builtin_trap();
    }
    return 0;
}
