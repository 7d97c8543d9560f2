/*
 * Works on sets stored as bit arrays and on the names of ordinals. A member's bit is its ordinal
 * less the set's base, counted from the low bit of the first byte, so every access to a set goes
 * through that base. Name lookup goes both ways, by value name for enumerations and by decimal
 * text for other types.
 */
#include "serialisation/formatters/GenresType.h"

#include "foundation/text/ConversionsTexte.h"

namespace vx {

namespace Ensembles {

namespace {

// Bit position of an ordinal from the set's base.
std::int64_t Position(PTypeInfo ATypeEnsemble, std::int64_t AOrdinal) {
    return AOrdinal - BaseEnsemble(ATypeEnsemble);
}

}  // namespace

// With base 0, minimum 3 and maximum 12, the masks are 0x07 for the first byte and 0xE0 for the
// last. In a set of one byte both apply to that same byte.
void EffacerHorsBornes(std::uint8_t* AOctets, PTypeInfo ATypeEnsemble) {
    std::uint8_t premier, dernier;
    MasquesHorsBornes(ATypeEnsemble, premier, dernier);
    const std::uint32_t n = OctetsSignificatifsEnsemble(ATypeEnsemble);
    AOctets[0] &= static_cast<std::uint8_t>(~premier);
    AOctets[n - 1] &= static_cast<std::uint8_t>(~dernier);
}

// AOrdinal must lie within the set's range, since its position indexes AOctets directly. Position
// 10 is bit 2 of byte 1.
bool Contient(const std::uint8_t* AOctets, PTypeInfo ATypeEnsemble, std::int64_t AOrdinal) {
    const std::int64_t p = Position(ATypeEnsemble, AOrdinal);
    return (AOctets[p / 8] >> (p % 8)) & 1;
}

void Inclure(std::uint8_t* AOctets, PTypeInfo ATypeEnsemble, std::int64_t AOrdinal) {
    const std::int64_t p = Position(ATypeEnsemble, AOrdinal);
    AOctets[p / 8] |= static_cast<std::uint8_t>(1u << (p % 8));
}

String NomMembre(PTypeInfo ATypeElement, std::int64_t AOrdinal) {
    if (ATypeElement->Kind == tkEnumeration) return NomValeurEnumeration(ATypeElement, AOrdinal);
    return IntToStr(AOrdinal);
}

}  // namespace Ensembles

bool OrdinalDeNom(PTypeInfo AType, StringView ANom, std::int64_t& AOrdinal) {
    if (ANom.size() >= 256) return false;
    if (AType->Kind == tkEnumeration) return ValeurEnumerationDeNom(AType, ANom, AOrdinal);
    // An integer subrange: its members are named by their decimal text.
    std::int64_t v = 0;
    if (ANom.empty()) return false;
    std::size_t i = ANom[0] == u'-' ? 1 : 0;
    // A lone minus sign has no digits and is refused.
    if (i == ANom.size()) return false;
    for (; i < ANom.size(); ++i) {
        // Testing v before it grows keeps the product within 64 bits: the largest v let through,
        // 1,000,000,000, becomes at most 10,000,000,009. The bounds of the type are checked after
        // the sign is applied.
        if (ANom[i] < u'0' || ANom[i] > u'9' || v > 1'000'000'000) return false;
        v = v * 10 + (ANom[i] - u'0');
    }
    if (ANom[0] == u'-') v = -v;
    if (v < AType->MinValue || v > AType->MaxValue) return false;
    AOrdinal = v;
    return true;
}

}  // namespace vx
