#pragma once
// TrierNumerosArticles: numbers of a table sorted by any comparison of
// their records (stable; equal records by ascending number), for screens
// and rank fields.

#include <cstdint>
#include <functional>
#include <span>

#include "database/tables/HookXi.h"

namespace vx {

using TComparaisonContenus = std::function<int(const void* A, const void* B)>;
using TFiltreArticle = std::function<bool(std::uint32_t ANumero, const void* AContenu)>;

// Keeps the numbers of existing articles the filter (when given) accepts,
// sorts them, and drops a number equal to the previous one when asked.
TNumerosXi TrierNumerosArticles(const TCustomXi& AXi, std::span<const std::uint32_t> ANumeros,
                                const TComparaisonContenus& AComparaison,
                                const TFiltreArticle& AFiltre, bool ASansRepetition);

}  // namespace vx
