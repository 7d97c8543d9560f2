#pragma once
// The grid's column widths and row heights: each an "extents" block, empty
// (every column or row then has the default size) or N + 1 integers whose
// element 0 holds the count N and elements 1..N the sizes.
//
//   TEtendues largeurs;                     // empty: every width is the default
//   UpdateExtents(largeurs, 5, 64);         // {5, 64, 64, 64, 64, 64}
//   largeurs[2] = 100;                      // column 1 is 100 wide
//   UpdateExtents(largeurs, 8, 64);         // the 100 stays, three more of 64
//
// A routine that refuses raises EInvalidListOperation and leaves the block
// as it was.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"

namespace vx {

using TEtendues = std::vector<std::int32_t>;

VX_RESOURCESTRING(Etendues_RS_IndexHorsLimites, u"Index de grille hors limites");
VX_RESOURCESTRING(Etendues_RS_TropSupprimees, u"Trop de lignes ou colonnes supprimées");
VX_RESOURCESTRING(Etendues_RS_GrilleTropGrande, u"Grille trop grande pour l'opération");

// The largest count a block may hold.
inline constexpr std::int32_t kMaxEtendues = 0x7FFFFFD;

// The count of a block (0 when empty).
std::int32_t NombreEtendues(const TEtendues& AExtents);
// Changes the count by Amount (nothing when 0) and gives the sizes after
// position Index (0..count) the size Default; the block becomes empty when
// the new count is 0. UpdateExtents is the usual way in: Index is then the
// old count, so that only the new sizes take Default.
void ModifyExtents(TEtendues& AExtents, std::int32_t AIndex, std::int32_t AAmount,
                   std::int32_t ADefault);
// Sets the count to ANewSize: new sizes take ADefault, the kept ones stay.
void UpdateExtents(TEtendues& AExtents, std::int32_t ANewSize, std::int32_t ADefault);
// The size at AIndex (0-based) of a grid with ACount columns or rows:
// its entry when the block exists and AIndex < ACount, else ADefault.
std::int32_t TailleEtendue(const TEtendues& AExtents, std::int32_t AIndex, std::int32_t ACount,
                           std::int32_t ADefault);
// Moves the size at AFromIndex to AToIndex (1-based), shifting those
// between; nothing on an empty block or a position outside it.
void MoveExtent(TEtendues& AExtents, std::int32_t AFromIndex, std::int32_t AToIndex);

}  // namespace vx
