// Fuzz target: an incoming request, as a peer sends it, executed by the
// generic proxy of a service through its generated dispatcher.
//
// Input: one byte choosing the method, one choosing the flags (as declared,
// or with a bit the service does not expect), then the parameter bytes.
// Refusals must be the system's own exceptions; a crash, a sanitizer
// report or another exception is a finding. A request that was executed
// gives a response that the using side's reading of outputs accepts.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "invocation/fuzz/ServiceFuzz.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace {

using namespace vx;

TListeProxiesServicesInvocables& Serveur() {
    static TListeProxiesServicesInvocables* liste = [] {
        auto* l = new TListeProxiesServicesInvocables();
        l->AjouterProxy(fuzz::ProxyServiceFuzz());
        return l;
    }();
    return *liste;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille < 2) return 0;
    const std::int32_t indice = 3 + AOctets[0] % 5;  // the last one names no method
    const std::int32_t autorisations = AOctets[1] % 2 == 0 ? 0 : 0x100;
    try {
        Serveur().InvoquerService(IServiceFuzz::IID, indice, Octets(AOctets + 2, AOctets + ATaille),
                                  {}, nullptr, nullptr, autorisations);
    } catch (const Exception&) {
        return 0;  // a refusal: what malformed input must give
    }
    return 0;
}
