/*
 * Keeps blocks of sizes in which element 0 must equal the number of entries after it. Resizing
 * goes through ModifyExtents, which makes its checks before touching the vector; lookups and moves
 * rely on that count for their bounds.
 */
#include "ui/grid/moteur/Etendues.h"

#include <algorithm>

#include "ui/lists/ExceptionsListe.h"

namespace vx {

std::int32_t NombreEtendues(const TEtendues& AExtents) {
    return AExtents.empty() ? 0 : AExtents[0];
}

void ModifyExtents(TEtendues& AExtents, std::int32_t AIndex, std::int32_t AAmount,
                   std::int32_t ADefault) {
    if (AAmount == 0) return;
    const std::int32_t ancienne = NombreEtendues(AExtents);
    if (AIndex < 0 || AIndex > ancienne) throw EInvalidListOperation(Etendues_RS_IndexHorsLimites);
    // 64 bits: a large Amount must be refused, not wrapped.
    const std::int64_t nouvelle = std::int64_t{ancienne} + AAmount;
    if (nouvelle < 0) throw EInvalidListOperation(Etendues_RS_TropSupprimees);
    if (nouvelle > kMaxEtendues) throw EInvalidListOperation(Etendues_RS_GrilleTropGrande);
    if (nouvelle == 0) {
        AExtents.clear();
        AExtents.shrink_to_fit();
        return;
    }
    const auto taille = static_cast<std::int32_t>(nouvelle);
    AExtents.resize(static_cast<std::size_t>(taille) + 1);
    // Overwrites kept sizes past AIndex too: {3, 10, 20, 30} with AIndex 1, AAmount 1 and ADefault
    // 64 becomes {4, 10, 64, 64, 64}.
    for (std::int32_t i = AIndex + 1; i <= taille; ++i)
        AExtents[static_cast<std::size_t>(i)] = ADefault;
    AExtents[0] = taille;
}

void UpdateExtents(TEtendues& AExtents, std::int32_t ANewSize, std::int32_t ADefault) {
    const std::int32_t ancienne = NombreEtendues(AExtents);
    // When shrinking, the fill loop starts beyond the new count and writes nothing; a negative
    // ANewSize is refused there.
    ModifyExtents(AExtents, ancienne, ANewSize - ancienne, ADefault);
}

std::int32_t TailleEtendue(const TEtendues& AExtents, std::int32_t AIndex, std::int32_t ACount,
                           std::int32_t ADefault) {
    // ACount may differ from the block's own count, so both bound the index.
    if (AIndex < 0 || AIndex >= ACount || AIndex >= NombreEtendues(AExtents)) return ADefault;
    return AExtents[static_cast<std::size_t>(AIndex) + 1];
}

void MoveExtent(TEtendues& AExtents, std::int32_t AFromIndex, std::int32_t AToIndex) {
    const std::int32_t nombre = NombreEtendues(AExtents);
    if (nombre == 0 || AFromIndex == AToIndex) return;
    if (AFromIndex < 1 || AFromIndex > nombre || AToIndex < 1 || AToIndex > nombre) return;
    const auto debut = AExtents.begin();
    // Position 0 stays outside the rotated span: moving 1 to 3 turns {4, 10, 20, 30, 40} into {4,
    // 20, 30, 10, 40}.
    if (AFromIndex < AToIndex)
        std::rotate(debut + AFromIndex, debut + AFromIndex + 1, debut + AToIndex + 1);
    else
        std::rotate(debut + AToIndex, debut + AFromIndex, debut + AFromIndex + 1);
}

}  // namespace vx
