/*
 * Filters the numbers down to existing, accepted articles, merge-sorts them by record, then drops
 * repeats on request.
 */
#include "database/tables/TriNumeros.h"

#include "database/tables/CustomXi.h"
#include "foundation/containers/TriFusion.h"

namespace vx {

TNumerosXi TrierNumerosArticles(const TCustomXi& AXi, std::span<const std::uint32_t> ANumeros,
                                const TComparaisonContenus& AComparaison,
                                const TFiltreArticle& AFiltre, bool ASansRepetition) {
    TNumerosXi gardes;
    gardes.reserve(ANumeros.size());
    // Existence is tested first because the filter is handed the record.
    for (std::uint32_t n : ANumeros)
        if (AXi.ArticleExiste(n) && (!AFiltre || AFiltre(n, AXi.GetContenuDirect(n))))
            gardes.push_back(n);
    if (gardes.size() > 1)
        TMergeSort<std::uint32_t>::Sort(
            std::span<std::uint32_t>(gardes), [&](std::uint32_t A, std::uint32_t B) {
                if (A == B) return 0;
                if (const int c = AComparaison(AXi.GetContenuDirect(A), AXi.GetContenuDirect(B)))
                    return c;
                // Ties fall back to the number, which puts repeats of one number side by side, as
                // the last loop needs: with equal records, 5, 3, 5 sorts to 3, 5, 5 and leaves 3,
                // 5.
                return A < B ? -1 : 1;
            });
    if (!ASansRepetition) return gardes;
    TNumerosXi resultat;
    resultat.reserve(gardes.size());
    for (std::uint32_t n : gardes)
        if (resultat.empty() || resultat.back() != n) resultat.push_back(n);
    return resultat;
}

}  // namespace vx
