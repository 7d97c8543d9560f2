// Fuzz target: property trees read from TLV bytes that come from outside.
//
// Input: the bytes of a TLV file. Refusals must be the system's own
// exceptions; anything else (a crash, a sanitizer report, another
// exception, an allocation the input cannot back, a stack running out) is
// a finding. Whatever is read must write back, and those bytes must read
// again into a tree that writes the very same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "serialisation/proprietes/Proprietes.h"
#include "serialisation/tlv/SauvegardeurTLV.h"

namespace {

vx::Octets Ecrire(const vx::TProprietes& AProps) {
    vx::TMemoryStream flux;
    vx::TSauvegardeurTLV::EcrireTLV(&AProps, &flux);
    return flux.GetContenu();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    TProprietes lu;
    try {
        TBytesStream flux(Octets(AOctets, AOctets + ATaille));
        TSauvegardeurTLV::LireTLV(lu, &flux);
    } catch (const Exception&) {
        // A refusal: what malformed input must give.
        return 0;
    }
    // A tree that was read is one the saver can write and read back: no
    // exception is expected from here on.
    const Octets premier = Ecrire(lu);
    TProprietes relu;
    TBytesStream flux(premier);
    if (TSauvegardeurTLV::LireTLV(relu, &flux) != 0) std::abort();
    if (flux.GetPosition() != static_cast<std::int64_t>(premier.size())) std::abort();
    if (Ecrire(relu) != premier) std::abort();
    return 0;
}
