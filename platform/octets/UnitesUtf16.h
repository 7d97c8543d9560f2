#pragma once
// UTF-16 text as bytes: each code unit a little-endian pair, lowest byte
// first (registry strings, checksummed texts, certificate properties). The
// units are taken as they are: no check of surrogates, no terminator added
// or removed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/octets/PetitBoutiste.h"

namespace vx::PetitBoutiste {

// Appends the units to AOctets, two bytes each.
inline void AjouterUnites(std::vector<std::uint8_t>& AOctets, std::u16string_view AUnites) {
    const std::size_t debut = AOctets.size();
    AOctets.resize(debut + 2 * AUnites.size());
    for (std::size_t i = 0; i < AUnites.size(); ++i)
        Ecrire16(AOctets.data() + debut + 2 * i, AUnites[i]);
}

inline std::vector<std::uint8_t> OctetsDesUnites(std::u16string_view AUnites) {
    std::vector<std::uint8_t> r;
    AjouterUnites(r, AUnites);
    return r;
}

// The whole units of AOctets; a lone last byte is left out.
inline std::u16string UnitesDesOctets(std::span<const std::uint8_t> AOctets) {
    std::u16string r(AOctets.size() / 2, u'\0');
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = Lire16(AOctets.data() + 2 * i);
    return r;
}

}  // namespace vx::PetitBoutiste
