#pragma once
// One mark per slot of a table's numbers, to meet each article once when
// going through numbers given by a caller (which may repeat them).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "database/tables/CustomXi.h"

namespace vx {

class TMarquesNumerosXi {
public:
    explicit TMarquesNumerosXi(const TCustomXi& AXi)
        : FDecalage(AXi.GetDecalage()), FMarques(AXi.EtendueUtilisee()) {}

    // ANumero, a live article's, marked; false when it was already.
    bool Marquer(std::uint32_t ANumero) {
        const std::size_t place = ANumero - FDecalage - 1;
        if (FMarques[place]) return false;
        FMarques[place] = true;
        return true;
    }

private:
    std::uint32_t FDecalage;
    std::vector<bool> FMarques;
};

// Every number of ANumeros is a live article's, and given once.
inline bool NumerosExistantsDistincts(const TCustomXi& AXi,
                                      std::span<const std::uint32_t> ANumeros) {
    // Numbers in ascending order (the table's own list, a lot in storage
    // order) are distinct without marks; with no free slot inside the range
    // in use, every number between two live ones is live too.
    if (std::adjacent_find(ANumeros.begin(), ANumeros.end(), std::greater_equal<>()) ==
        ANumeros.end()) {
        if (ANumeros.empty()) return true;
        if (AXi.NumerosLibres().Count() == 0)
            return AXi.ArticleExiste(ANumeros.front()) && AXi.ArticleExiste(ANumeros.back());
        return std::all_of(ANumeros.begin(), ANumeros.end(),
                           [&AXi](std::uint32_t n) { return AXi.ArticleExiste(n); });
    }
    TMarquesNumerosXi vus(AXi);
    for (std::uint32_t n : ANumeros)
        if (!AXi.ArticleExiste(n) || !vus.Marquer(n)) return false;
    return true;
}

}  // namespace vx
