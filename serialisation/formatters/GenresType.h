#pragma once
// Helpers of the formatters over type descriptions: the members of sets and
// the ordinals of value names.

#include <cstdint>

#include "foundation/types/TypeInfo.h"

namespace vx {

namespace Ensembles {

// Masks of the bits outside [minimum, maximum] in the first and last
// significant bytes.
inline void MasquesHorsBornes(PTypeInfo ATypeEnsemble, std::uint8_t& APremier,
                              std::uint8_t& ADernier) {
    const std::int64_t base = BaseEnsemble(ATypeEnsemble);
    const auto bas = static_cast<unsigned>(ATypeEnsemble->TypeElement->MinValue - base);  // 0..7
    const auto haut =
        static_cast<unsigned>((ATypeEnsemble->TypeElement->MaxValue - base) % 8);  // 0..7
    APremier = static_cast<std::uint8_t>((1u << bas) - 1);
    ADernier = static_cast<std::uint8_t>(0xFFu << (haut + 1));
}

// True when a bit below the element type's minimum (in the first byte) or
// above its maximum (in the last significant byte) is set. Inline: every
// set written asks.
inline bool BitsHorsBornes(const std::uint8_t* AOctets, PTypeInfo ATypeEnsemble) {
    std::uint8_t premier, dernier;
    MasquesHorsBornes(ATypeEnsemble, premier, dernier);
    const std::uint32_t n = OctetsSignificatifsEnsemble(ATypeEnsemble);
    return (AOctets[0] & premier) != 0 || (AOctets[n - 1] & dernier) != 0;
}
// Clears those bits.
void EffacerHorsBornes(std::uint8_t* AOctets, PTypeInfo ATypeEnsemble);

bool Contient(const std::uint8_t* AOctets, PTypeInfo ATypeEnsemble, std::int64_t AOrdinal);
void Inclure(std::uint8_t* AOctets, PTypeInfo ATypeEnsemble, std::int64_t AOrdinal);

// The name of a member: the value's name for an enumeration, its decimal
// text for an integer subrange.
String NomMembre(PTypeInfo ATypeElement, std::int64_t AOrdinal);

}  // namespace Ensembles

// The ordinal named ANom among the values of an enumeration (case ignored)
// or of an integer subrange (decimal text); names of 256 characters or more
// never match. False when none.
bool OrdinalDeNom(PTypeInfo AType, StringView ANom, std::int64_t& AOrdinal);

}  // namespace vx
