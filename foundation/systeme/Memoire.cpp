/*
 * Both functions read the count through the platform layer and turn a false answer into a system
 * exception built from the last error, so a returned figure comes from a read that succeeded.
 */
#include "foundation/systeme/Memoire.h"

#include "foundation/core/ExceptionSysteme.h"
#include "platform/systeme/Memoire.h"

namespace vx {

std::uint64_t TMemory::ProcessMemory() {
    std::uint64_t octets = 0;
    if (!plateforme::OctetsPrivesProcessus(octets))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                           u"GetProcessMemoryInfo");
    return octets;
}

std::uint64_t TMemory::ProcessMemory(std::uint32_t APid) {
    std::uint64_t octets = 0;
    // The API name is only text for the exception.
    if (!plateforme::OctetsPrivesProcessus(APid, octets))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                           u"GetProcessMemoryInfo");
    return octets;
}

}  // namespace vx
