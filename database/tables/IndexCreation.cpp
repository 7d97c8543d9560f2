#include "database/tables/IndexCreation.h"

#include <algorithm>

#include "database/tables/CustomXi.h"

namespace vx {

void TIndexCreation_::Premier(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                              std::uint32_t& ANumero) {
    ARang = 1;
    APosition = {};
    AVersion = -1;
    ANumero = NumeroDeRang(1);
}

void TIndexCreation_::Suivant(std::int32_t& ARang, LeafNodeRef& /*APosition*/,
                              std::int32_t& /*AVersion*/, std::uint32_t& ANumero) {
    ++ARang;
    ANumero = NumeroDeRang(ARang);
}

std::uint32_t TIndexCreation_::NumeroDeRang(std::int32_t ARang) {
    if (ARang <= 0 || ARang > FXi->FNombreArticles) return 0;
    const TEnsemble_Transactionnel& libres = FXi->FNumerosLibres;
    const std::int32_t nbLibres = libres.Count();
    const std::uint32_t d = FXi->FDecalage;
    auto r = static_cast<std::uint32_t>(ARang);
    if (nbLibres == 0) return d + r;
    if (r >= libres.GetVal(nbLibres - 1)) return d + r + static_cast<std::uint32_t>(nbLibres);
    if (nbLibres <= 7) {
        for (std::uint32_t libre : libres) {
            if (libre > r) break;
            ++r;
        }
        return d + r;
    }
    // The answer is r + k, k being the number of free slots below it: the
    // smallest k with libres[k] > r + k (libres[k] - k increases with k).
    std::int32_t bas = 0, haut = nbLibres;
    while (bas < haut) {
        const std::int32_t milieu = (bas + haut) / 2;
        if (libres.GetVal(milieu) - static_cast<std::uint32_t>(milieu) > r)
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return d + r + static_cast<std::uint32_t>(bas);
}

std::int32_t TIndexCreation_::RangDeNumero(std::uint32_t ANumero) {
    const std::uint32_t a = ANumero == 0 ? 0 : ANumero - FXi->FDecalage;
    const TEnsemble_Transactionnel& libres = FXi->FNumerosLibres;
    // The free slots below a lower its rank; a free slot has none.
    const std::uint32_t* it = std::lower_bound(libres.begin(), libres.end(), a);
    if (it != libres.end() && *it == a) return 0;
    return static_cast<std::int32_t>(a) - static_cast<std::int32_t>(it - libres.begin());
}

TNumerosXi TIndexCreation_::GetNumeros() {
    return FXi->GetNumerosArticles();
}

std::int32_t TIndexCreation_::GetNombre() {
    return FXi->GetNombreArticles();
}

}  // namespace vx
