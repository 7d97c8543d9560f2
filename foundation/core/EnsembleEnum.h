#pragma once
// A set of the values of a small enumeration, one bit per ordinal, as the
// system's set types hold them (ordinals 0 to 63; a value outside that range
// is never a member).

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vx {

template <class E>
requires std::is_enum_v<E>
class EnsembleEnum {
public:
    constexpr EnsembleEnum() noexcept = default;
    constexpr EnsembleEnum(std::initializer_list<E> AValeurs) noexcept {
        for (E v : AValeurs) FBits |= Bit(v);
    }

    constexpr bool Contient(E AValeur) const noexcept { return (FBits & Bit(AValeur)) != 0; }
    constexpr bool EstVide() const noexcept { return FBits == 0; }
    constexpr std::uint64_t Bits() const noexcept { return FBits; }

    constexpr EnsembleEnum& Inclure(E AValeur) noexcept {
        FBits |= Bit(AValeur);
        return *this;
    }
    constexpr EnsembleEnum& Exclure(E AValeur) noexcept {
        FBits &= ~Bit(AValeur);
        return *this;
    }

    // Union, intersection and difference.
    friend constexpr EnsembleEnum operator+(EnsembleEnum a, EnsembleEnum b) noexcept {
        return FromBits(a.FBits | b.FBits);
    }
    friend constexpr EnsembleEnum operator*(EnsembleEnum a, EnsembleEnum b) noexcept {
        return FromBits(a.FBits & b.FBits);
    }
    friend constexpr EnsembleEnum operator-(EnsembleEnum a, EnsembleEnum b) noexcept {
        return FromBits(a.FBits & ~b.FBits);
    }
    friend constexpr bool operator==(EnsembleEnum, EnsembleEnum) noexcept = default;

private:
    static constexpr std::uint64_t Bit(E AValeur) noexcept {
        auto ordinal = static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(AValeur);
        return ordinal < 64 ? std::uint64_t{1} << ordinal : 0;
    }
    static constexpr EnsembleEnum FromBits(std::uint64_t ABits) noexcept {
        EnsembleEnum e;
        e.FBits = ABits;
        return e;
    }

    std::uint64_t FBits = 0;
};

}  // namespace vx
