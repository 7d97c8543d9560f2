#pragma once
// A set of the values of an enumeration or an integer subrange, laid out as
// the system stores and exchanges sets: bit b of byte k stands for the
// ordinal base + 8k + b, base being the lowest ordinal rounded down to a
// multiple of 8; the bytes that carry members are (max - base) div 8 + 1,
// held in 1, 2, 4 or 8 bytes up to 7 and in exactly that count from 8 up.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "foundation/core/TailleEnsemble.h"

namespace vx {

template <class E, std::int64_t Min, std::int64_t Max>
class TEnsemble {
public:
    static constexpr std::int64_t kBase = Min - ((Min % 8) + 8) % 8;
    static constexpr std::uint32_t kOctetsSignificatifs =
        static_cast<std::uint32_t>((Max - kBase) / 8 + 1);
    static constexpr std::uint32_t kTailleStockage = ArrondirTailleStockage(kOctetsSignificatifs);
    static_assert(Min <= Max && kOctetsSignificatifs <= 32, "a set holds at most 256 values");

    constexpr TEnsemble() noexcept = default;
    constexpr TEnsemble(std::initializer_list<E> AValeurs) noexcept {
        for (E v : AValeurs) Inclure(v);
    }

    constexpr bool Contient(E AValeur) const noexcept {
        const auto o = static_cast<std::int64_t>(AValeur);
        if (o < Min || o > Max) return false;
        return (FOctets[Octet(o)] & Masque(o)) != 0;
    }
    constexpr TEnsemble& Inclure(E AValeur) noexcept {
        const auto o = static_cast<std::int64_t>(AValeur);
        if (o >= Min && o <= Max) FOctets[Octet(o)] |= Masque(o);
        return *this;
    }
    constexpr TEnsemble& Exclure(E AValeur) noexcept {
        const auto o = static_cast<std::int64_t>(AValeur);
        if (o >= Min && o <= Max) FOctets[Octet(o)] &= static_cast<std::uint8_t>(~Masque(o));
        return *this;
    }
    constexpr bool EstVide() const noexcept {
        for (auto o : FOctets)
            if (o) return false;
        return true;
    }

    friend constexpr TEnsemble operator+(TEnsemble a, const TEnsemble& b) noexcept {
        for (std::uint32_t i = 0; i < kTailleStockage; ++i) a.FOctets[i] |= b.FOctets[i];
        return a;
    }
    friend constexpr TEnsemble operator*(TEnsemble a, const TEnsemble& b) noexcept {
        for (std::uint32_t i = 0; i < kTailleStockage; ++i) a.FOctets[i] &= b.FOctets[i];
        return a;
    }
    friend constexpr TEnsemble operator-(TEnsemble a, const TEnsemble& b) noexcept {
        for (std::uint32_t i = 0; i < kTailleStockage; ++i)
            a.FOctets[i] &= static_cast<std::uint8_t>(~b.FOctets[i]);
        return a;
    }
    friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) noexcept = default;

    // The stored bytes, as written and read in raw form.
    const std::uint8_t* Octets() const noexcept { return FOctets.data(); }
    std::uint8_t* Octets() noexcept { return FOctets.data(); }

private:
    static constexpr std::uint32_t Octet(std::int64_t o) {
        return static_cast<std::uint32_t>((o - kBase) / 8);
    }
    static constexpr std::uint8_t Masque(std::int64_t o) {
        return static_cast<std::uint8_t>(1u << ((o - kBase) % 8));
    }

    std::array<std::uint8_t, kTailleStockage> FOctets{};
};

}  // namespace vx
