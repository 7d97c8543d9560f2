#pragma once
// Options of a duration entry field.

#include <cstdint>
#include <initializer_list>

namespace vx {

enum TypeOptionSaisieDuree : std::uint8_t {
    SD_EnCentieme,  // the entry is in decimal hours
    SD_TraitementHeure,
    SD_AutoriserValeurVide,
    SD_AutoriserValeurIndefinie,
    SD_EnSequence,  // the entry is a number of sequences
};

// A set of options, one bit per option (bit 0 = SD_EnCentieme).
class TypeOptionsSaisieDuree {
public:
    constexpr TypeOptionsSaisieDuree() = default;
    constexpr TypeOptionsSaisieDuree(std::initializer_list<TypeOptionSaisieDuree> AOptions) {
        for (auto o : AOptions) FBits = static_cast<std::uint8_t>(FBits | (1u << o));
    }
    constexpr bool Contient(TypeOptionSaisieDuree AOption) const { return (FBits >> AOption) & 1u; }
    constexpr std::uint8_t Bits() const { return FBits; }

private:
    std::uint8_t FBits = 0;
};

}  // namespace vx
