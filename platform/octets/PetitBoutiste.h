#pragma once
// Little-endian byte order, in one place for every format that the system
// writes or reads (the binary formatter, files, frames, datagrams, stored
// records): integers are written lowest byte first, two's complement for
// signed kinds; floating values as the IEEE 754 bits of their width, lowest
// byte first.
//
// This folder holds every conversion between integers and bytes, so that no
// other file spells out a shift per byte or copies a native integer into
// bytes that are stored or sent:
//   PetitBoutiste.h  little-endian integers and floating values
//   GrandBoutiste.h  big-endian integers (network order, a few fields)
//   UnitesUtf16.h    UTF-16 code units as little-endian byte pairs
//   LecteurOctets.h  a checked reader over a span, for parsers
//
// The shifts are spelt out so that the result does not depend on the
// machine's own order; written one statement per byte (not as a loop, which
// GCC keeps byte by byte at -O2), compilers turn them into plain loads and
// stores.

#include <bit>
#include <cstdint>

namespace vx::PetitBoutiste {

constexpr void Ecrire16(std::uint8_t* AOctets, std::uint16_t AValeur) {
    AOctets[0] = static_cast<std::uint8_t>(AValeur);
    AOctets[1] = static_cast<std::uint8_t>(AValeur >> 8);
}

constexpr void Ecrire32(std::uint8_t* AOctets, std::uint32_t AValeur) {
    AOctets[0] = static_cast<std::uint8_t>(AValeur);
    AOctets[1] = static_cast<std::uint8_t>(AValeur >> 8);
    AOctets[2] = static_cast<std::uint8_t>(AValeur >> 16);
    AOctets[3] = static_cast<std::uint8_t>(AValeur >> 24);
}

constexpr void Ecrire64(std::uint8_t* AOctets, std::uint64_t AValeur) {
    Ecrire32(AOctets, static_cast<std::uint32_t>(AValeur));
    Ecrire32(AOctets + 4, static_cast<std::uint32_t>(AValeur >> 32));
}

constexpr std::uint16_t Lire16(const std::uint8_t* AOctets) {
    return static_cast<std::uint16_t>(AOctets[0] | (AOctets[1] << 8));
}

constexpr std::uint32_t Lire32(const std::uint8_t* AOctets) {
    return static_cast<std::uint32_t>(AOctets[0]) | static_cast<std::uint32_t>(AOctets[1]) << 8 |
           static_cast<std::uint32_t>(AOctets[2]) << 16 |
           static_cast<std::uint32_t>(AOctets[3]) << 24;
}

constexpr std::uint64_t Lire64(const std::uint8_t* AOctets) {
    return static_cast<std::uint64_t>(Lire32(AOctets)) |
           static_cast<std::uint64_t>(Lire32(AOctets + 4)) << 32;
}

constexpr void EcrireSingle(std::uint8_t* AOctets, float AValeur) {
    Ecrire32(AOctets, std::bit_cast<std::uint32_t>(AValeur));
}

constexpr void EcrireDouble(std::uint8_t* AOctets, double AValeur) {
    Ecrire64(AOctets, std::bit_cast<std::uint64_t>(AValeur));
}

constexpr float LireSingle(const std::uint8_t* AOctets) {
    return std::bit_cast<float>(Lire32(AOctets));
}

constexpr double LireDouble(const std::uint8_t* AOctets) {
    return std::bit_cast<double>(Lire64(AOctets));
}

}  // namespace vx::PetitBoutiste
