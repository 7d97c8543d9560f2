// Fuzz target: the exception of a response, as a peer sends it.
//
// Input: the response data. Refusals must be the system's own exceptions;
// anything else (a crash, a sanitizer report, another exception, an object
// of a class outside the family) is a finding. An exception that was read
// writes back bytes that read again into the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "invocation/erreurs/ExceptionReponse.h"

namespace {

using namespace vx;

Octets Reecrire(const Octets& AOctets) {
    Possede<EExceptionSerialisable> lu = DeserialiserExceptionReponse(AOctets);
    if (!lu) std::abort();
    return SerialiserExceptionReponse(*lu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    Octets octets;
    try {
        octets = Reecrire(Octets(AOctets, AOctets + ATaille));
    } catch (const Exception&) {
        return 0;  // a refusal: what malformed input must give
    }
    if (Reecrire(octets) != octets) std::abort();
    return 0;
}
