#pragma once
// Bytes written in a test as hexadecimal text: "2B EC F3" or "2becf3".
// Standard library only, so that the platform tests (which do not link the
// foundation) share it. A typing mistake in a test's bytes must fail the
// test, not shorten the bytes: anything but hexadecimal digits and spaces,
// or an odd number of digits, throws.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx::tests {

inline std::vector<std::uint8_t> Hexa(std::string_view ATexte) {
    const auto chiffre = [ATexte](char c) -> unsigned {
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
        throw std::invalid_argument("not a hexadecimal digit: '" + std::string(1, c) + "' in \"" +
                                    std::string(ATexte) + "\"");
    };
    std::vector<std::uint8_t> octets;
    unsigned valeur = 0;
    int chiffres = 0;
    for (char c : ATexte) {
        if (c == ' ') {
            // A space may only separate whole bytes.
            if (chiffres != 0) break;
            continue;
        }
        valeur = valeur * 16 + chiffre(c);
        if (++chiffres == 2) {
            octets.push_back(static_cast<std::uint8_t>(valeur));
            valeur = 0;
            chiffres = 0;
        }
    }
    if (chiffres != 0)
        throw std::invalid_argument("half a byte in \"" + std::string(ATexte) + "\"");
    return octets;
}

}  // namespace vx::tests
