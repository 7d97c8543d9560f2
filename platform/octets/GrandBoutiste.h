#pragma once
// Big-endian byte order (highest byte first), for the few fields that use
// it: network-order addresses and ports, TLS record lengths, the long form
// of version numbers, the fields of a GUID's text order. Everything else is
// little-endian (PetitBoutiste.h, which describes this folder).
//
// One statement per byte, as in PetitBoutiste.h: compilers turn these into
// a load or store and a byte swap.

#include <bit>
#include <cstdint>

namespace vx::GrandBoutiste {

constexpr void Ecrire16(std::uint8_t* AOctets, std::uint16_t AValeur) {
    AOctets[0] = static_cast<std::uint8_t>(AValeur >> 8);
    AOctets[1] = static_cast<std::uint8_t>(AValeur);
}

constexpr void Ecrire32(std::uint8_t* AOctets, std::uint32_t AValeur) {
    AOctets[0] = static_cast<std::uint8_t>(AValeur >> 24);
    AOctets[1] = static_cast<std::uint8_t>(AValeur >> 16);
    AOctets[2] = static_cast<std::uint8_t>(AValeur >> 8);
    AOctets[3] = static_cast<std::uint8_t>(AValeur);
}

constexpr void Ecrire64(std::uint8_t* AOctets, std::uint64_t AValeur) {
    Ecrire32(AOctets, static_cast<std::uint32_t>(AValeur >> 32));
    Ecrire32(AOctets + 4, static_cast<std::uint32_t>(AValeur));
}

constexpr std::uint16_t Lire16(const std::uint8_t* AOctets) {
    return static_cast<std::uint16_t>((AOctets[0] << 8) | AOctets[1]);
}

constexpr std::uint32_t Lire32(const std::uint8_t* AOctets) {
    return static_cast<std::uint32_t>(AOctets[0]) << 24 |
           static_cast<std::uint32_t>(AOctets[1]) << 16 |
           static_cast<std::uint32_t>(AOctets[2]) << 8 | static_cast<std::uint32_t>(AOctets[3]);
}

constexpr std::uint64_t Lire64(const std::uint8_t* AOctets) {
    return static_cast<std::uint64_t>(Lire32(AOctets)) << 32 |
           static_cast<std::uint64_t>(Lire32(AOctets + 4));
}

// The two bytes of a 16-bit value exchanged, whatever the machine's order
// (the random sequence's step mixes its state so).
constexpr std::uint16_t Permuter16(std::uint16_t AValeur) {
    return static_cast<std::uint16_t>((AValeur >> 8) | (AValeur << 8));
}

// A 16-bit field that lies in memory in network order (a socket address's
// port): the native integer whose bytes are AValeur's highest first. The
// conversion is its own inverse: it also reads such a field back.
constexpr std::uint16_t OrdreReseau16(std::uint16_t AValeur) {
    if constexpr (std::endian::native == std::endian::big)
        return AValeur;
    else
        return Permuter16(AValeur);
}

}  // namespace vx::GrandBoutiste
