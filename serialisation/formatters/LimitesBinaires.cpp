/*
 * Guards the sizes that go into the binary form and the counts that come out of it: oversized
 * writes raise, while a count that cannot fit is reported as false for the caller to act on.
 */
#include "serialisation/formatters/LimitesBinaires.h"

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "serialisation/formatters/MessagesFormateur.h"

namespace vx::LimitesBinaires {

std::size_t LongueurAdmise(std::size_t ALongueur) {
    if (ALongueur >= (std::size_t{1} << 31))
        throw Exception(BinaryFormatter_RS_ElementTropGros_D, {2});
    return ALongueur;
}

std::int64_t TailleFluxAdmise(std::int64_t ATaille) {
    if (ATaille > 0xFFFFFFFFll) throw Exception(BinaryFormatter_RS_ElementTropGros_D, {4});
    // A negative size counts as an empty stream.
    return ATaille < 0 ? 0 : ATaille;
}

std::int64_t OctetsRestants(TStream& AFlux) {
    const std::int64_t restants = AFlux.GetSize() - AFlux.GetPosition();
    return restants > 0 ? restants : 0;
}

bool CompteTient(std::int64_t ACompte, std::uint64_t AOctetsParElement, std::int64_t ARestants) {
    if (ACompte <= 0) return ACompte == 0;
    if (AOctetsParElement == 0) return true;
    // Dividing avoids the overflow that multiplying a huge count could cause. With 19 bytes left
    // and 4-byte elements, 19 / 4 gives 4, so a count of 5 is refused.
    return static_cast<std::uint64_t>(ACompte) <=
           static_cast<std::uint64_t>(ARestants) / AOctetsParElement;
}

}  // namespace vx::LimitesBinaires
