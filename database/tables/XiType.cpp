#include "database/tables/XiType.h"

#include <cstdint>
#include <string_view>

namespace vx::detail {

TGUID GuidXiType(const TGUID& ABase, const char* ANomType) {
    // FNV-1a over the name, folded into the last eight bytes and the first
    // word of the interface's GUID.
    std::uint64_t empreinte = 14695981039346656037ull;
    for (const char c : std::string_view(ANomType)) {
        empreinte ^= static_cast<unsigned char>(c);
        empreinte *= 1099511628211ull;
    }
    TGUID guid = ABase;
    for (int i = 0; i < 8; ++i)
        guid.D4[static_cast<std::size_t>(i)] ^= static_cast<std::uint8_t>(empreinte >> (8 * i));
    guid.D1 ^= static_cast<std::uint32_t>(empreinte >> 32);
    return guid;
}

}  // namespace vx::detail
