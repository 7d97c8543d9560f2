#pragma once
// 128-bit identifiers of interfaces and classes, written
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "foundation/core/Types.h"

namespace vx {

struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::array<std::uint8_t, 8> D4{};

    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
    friend constexpr auto operator<=>(const TGUID&, const TGUID&) = default;

    constexpr bool EstNul() const { return *this == TGUID{}; }
};

namespace detail {
constexpr int ValeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
constexpr std::uint64_t LireHexa(std::string_view s, std::size_t debut, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int d = ValeurHexa(s[debut + i]);
        if (d < 0) throw std::invalid_argument("GUID: bad hexadecimal digit");
        v = v * 16 + static_cast<std::uint64_t>(d);
    }
    return v;
}
}  // namespace detail

// Parses a GUID literal at compile time; a malformed literal does not compile.
consteval TGUID Guid(std::string_view s) {
    if (s.size() != 38 || s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' ||
        s[24] != '-' || s[37] != '}')
        throw std::invalid_argument("GUID: expected {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
    TGUID g;
    g.D1 = static_cast<std::uint32_t>(detail::LireHexa(s, 1, 8));
    g.D2 = static_cast<std::uint16_t>(detail::LireHexa(s, 10, 4));
    g.D3 = static_cast<std::uint16_t>(detail::LireHexa(s, 15, 4));
    g.D4[0] = static_cast<std::uint8_t>(detail::LireHexa(s, 20, 2));
    g.D4[1] = static_cast<std::uint8_t>(detail::LireHexa(s, 22, 2));
    for (int i = 0; i < 6; ++i)
        g.D4[2 + i] = static_cast<std::uint8_t>(detail::LireHexa(s, 25 + 2 * i, 2));
    return g;
}

// "{9F05F894-1D75-4419-9290-49726A62FAA8}", upper case.
String GuidEnTexte(const TGUID& AGuid);
// Reads the braced form, either case; False when the text is not a GUID.
bool TryTexteEnGuid(StringView ATexte, TGUID& AGuid);

// A new random GUID (version 4, from the system's random source). Raises
// the system error when the random source fails.
TGUID NouveauGuid();

}  // namespace vx
