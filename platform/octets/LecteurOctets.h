#pragma once
// A checked reader over bytes from outside (files, frames, datagrams,
// attributes): each read takes its value at the position and moves past it,
// or, when fewer bytes remain than the value needs, answers false and moves
// nothing, so that a parser can test a whole header in one expression and
// report its own error. Values are little-endian unless the name says
// otherwise (PetitBoutiste.h, GrandBoutiste.h).
//
// The reader does not own the bytes: they must outlive it. Not thread-safe;
// cheap to copy (a copy is a saved position).

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

class LecteurOctets {
public:
    constexpr explicit LecteurOctets(std::span<const std::uint8_t> AOctets) noexcept
        : FOctets(AOctets) {}

    constexpr std::size_t Position() const noexcept { return FPosition; }
    constexpr std::size_t Restants() const noexcept { return FOctets.size() - FPosition; }
    constexpr bool Fin() const noexcept { return FPosition == FOctets.size(); }
    // The bytes not read yet.
    constexpr std::span<const std::uint8_t> Reste() const noexcept {
        return FOctets.subspan(FPosition);
    }

    [[nodiscard]] constexpr bool Lire8(std::uint8_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(1, p)) return false;
        AValeur = *p;
        return true;
    }
    [[nodiscard]] constexpr bool Lire16(std::uint16_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(2, p)) return false;
        AValeur = PetitBoutiste::Lire16(p);
        return true;
    }
    [[nodiscard]] constexpr bool Lire32(std::uint32_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(4, p)) return false;
        AValeur = PetitBoutiste::Lire32(p);
        return true;
    }
    [[nodiscard]] constexpr bool Lire64(std::uint64_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(8, p)) return false;
        AValeur = PetitBoutiste::Lire64(p);
        return true;
    }
    // Signed values as their two's complement.
    [[nodiscard]] constexpr bool Lire16(std::int16_t& AValeur) noexcept {
        return LireSigne<std::uint16_t>(AValeur);
    }
    [[nodiscard]] constexpr bool Lire32(std::int32_t& AValeur) noexcept {
        return LireSigne<std::uint32_t>(AValeur);
    }
    [[nodiscard]] constexpr bool Lire64(std::int64_t& AValeur) noexcept {
        return LireSigne<std::uint64_t>(AValeur);
    }
    [[nodiscard]] constexpr bool LireSingle(float& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(4, p)) return false;
        AValeur = PetitBoutiste::LireSingle(p);
        return true;
    }
    [[nodiscard]] constexpr bool LireDouble(double& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(8, p)) return false;
        AValeur = PetitBoutiste::LireDouble(p);
        return true;
    }

    [[nodiscard]] constexpr bool Lire16GrandBoutiste(std::uint16_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(2, p)) return false;
        AValeur = GrandBoutiste::Lire16(p);
        return true;
    }
    [[nodiscard]] constexpr bool Lire32GrandBoutiste(std::uint32_t& AValeur) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(4, p)) return false;
        AValeur = GrandBoutiste::Lire32(p);
        return true;
    }

    // The next ATaille bytes, as a view into the reader's bytes.
    [[nodiscard]] constexpr bool LireOctets(std::size_t ATaille,
                                            std::span<const std::uint8_t>& AVue) noexcept {
        const std::uint8_t* p = nullptr;
        if (!Prendre(ATaille, p)) return false;
        AVue = {p, ATaille};
        return true;
    }
    [[nodiscard]] constexpr bool Sauter(std::size_t ATaille) noexcept {
        const std::uint8_t* p = nullptr;
        return Prendre(ATaille, p);
    }

private:
    // The bytes at the position, moving past them; false (and no move) when
    // fewer remain.
    constexpr bool Prendre(std::size_t ATaille, const std::uint8_t*& AOctets) noexcept {
        if (ATaille > Restants()) return false;
        AOctets = FOctets.data() + FPosition;
        FPosition += ATaille;
        return true;
    }

    template <typename TNonSigne, typename TSigne>
    constexpr bool LireSigne(TSigne& AValeur) noexcept {
        TNonSigne v{};
        if (!Lire(v)) return false;
        AValeur = static_cast<TSigne>(v);
        return true;
    }
    constexpr bool Lire(std::uint16_t& AValeur) noexcept { return Lire16(AValeur); }
    constexpr bool Lire(std::uint32_t& AValeur) noexcept { return Lire32(AValeur); }
    constexpr bool Lire(std::uint64_t& AValeur) noexcept { return Lire64(AValeur); }

    std::span<const std::uint8_t> FOctets;
    std::size_t FPosition = 0;
};

}  // namespace vx
