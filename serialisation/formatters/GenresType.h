#pragma once
// Helpers of the formatters over type descriptions: the members of sets and
// the ordinals of value names.

#include <cstdint>

#include "foundation/types/TypeInfo.h"

namespace vx {

namespace Ensembles {

// True when a bit below the element type's minimum (in the first byte) or
// above its maximum (in the last significant byte) is set.
bool BitsHorsBornes(const std::uint8_t* AOctets, PTypeInfo ATypeEnsemble);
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
