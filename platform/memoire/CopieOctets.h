#pragma once
// Copies of byte runs between two buffers, clear of a slow case of the C
// library's copy: on some processors (this project's test machines among
// them) a copy of a few KiB or more whose destination lies 1 to 31 bytes
// past its source, counted within a 4 KiB page, runs twenty times slower
// (24 us for 64 KiB instead of 1.3). Where a message's frame lands in
// memory decides it, so a call of one size may hit it on every message and
// one of another size never. Such a copy goes by 64-byte pieces instead;
// every other goes to memcpy. The buffers must not overlap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vx::plateforme {

// True when a copy of ATaille bytes from ASource to ADestination falls in
// the slow case. From 1 MiB the library streams past the cache and only
// the nearest distances stay slow.
inline bool CopieLente(const void* ADestination, const void* ASource,
                       std::size_t ATaille) noexcept {
    const std::uintptr_t ecart = (reinterpret_cast<std::uintptr_t>(ADestination) -
                                  reinterpret_cast<std::uintptr_t>(ASource)) &
                                 4095u;
    return ATaille >= 1024 && ecart != 0 && ecart < (ATaille < (std::size_t{1} << 20) ? 32u : 16u);
}

// The copy by pieces, whatever the distance.
void CopierParPieces(void* ADestination, const void* ASource, std::size_t ATaille) noexcept;

inline void CopierOctets(void* ADestination, const void* ASource, std::size_t ATaille) noexcept {
    if (CopieLente(ADestination, ASource, ATaille))
        CopierParPieces(ADestination, ASource, ATaille);
    else if (ATaille != 0)
        std::memcpy(ADestination, ASource, ATaille);
}

// Appends ATaille bytes from ASource (outside the array) to AOctets.
inline void AjouterOctets(std::vector<std::uint8_t>& AOctets, const void* ASource,
                          std::size_t ATaille) {
    if (ATaille == 0) return;
    const std::size_t avant = AOctets.size();
    if (AOctets.capacity() - avant < ATaille)
        AOctets.reserve(std::max(avant + ATaille, 2 * AOctets.capacity()));
    const auto* source = static_cast<const std::uint8_t*>(ASource);
    if (!CopieLente(AOctets.data() + avant, ASource, ATaille)) {
        AOctets.insert(AOctets.end(), source, source + ATaille);
        return;
    }
    AOctets.resize(avant + ATaille);
    CopierParPieces(AOctets.data() + avant, ASource, ATaille);
}

}  // namespace vx::plateforme
