#include "platform/memoire/CopieOctets.h"

namespace vx::plateforme {

void CopierParPieces(void* ADestination, const void* ASource, std::size_t ATaille) noexcept {
    auto* destination = static_cast<std::uint8_t*>(ADestination);
    const auto* source = static_cast<const std::uint8_t*>(ASource);
    // A copy of a constant 64 bytes is made of vector moves by the
    // compiler, never a call that could take the slow path.
    std::size_t fait = 0;
    for (; fait + 64 <= ATaille; fait += 64)
        __builtin_memcpy(destination + fait, source + fait, 64);
    if (fait < ATaille) std::memcpy(destination + fait, source + fait, ATaille - fait);
}

}  // namespace vx::plateforme
