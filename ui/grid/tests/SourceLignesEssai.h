#pragma once
// A data source for the grid's tests and benchmark: data row n is key n, with no
// grouping rows, no tree and no table; the sort directions are set by the
// test (both ascending at first). It is the list layer's callback source with
// the key lookups of that numbering.

#include <cstdint>

#include "ui/lists/XiTableAffListe.h"

namespace vx::tests {

class TSourceLignesEssai : public TInterfaceurListe {
public:
    TSourceLignesEssai() : TInterfaceurListe(nullptr) {
        Rappels.EstToutDeploye = [] { return true; };
        Rappels.AvecCles = [] { return true; };
        Rappels.LigneDeCle = [](std::uint32_t ACle) { return static_cast<std::int32_t>(ACle); };
        Rappels.LignesDeCles = [](std::span<const std::uint32_t> ACles) {
            return TLignesListe(ACles.begin(), ACles.end());
        };
        // A path ends with the row's own key.
        Rappels.LigneDeCles = [](std::span<const std::uint32_t> AChemin) {
            return AChemin.empty() ? 0 : static_cast<std::int32_t>(AChemin.back());
        };
        Rappels.LignesDeTuples = [](std::span<const TClesArticle> AChemins) {
            TLignesListe lignes;
            for (const TClesArticle& c : AChemins)
                lignes.push_back(c.empty() ? 0 : static_cast<std::int32_t>(c.back()));
            return lignes;
        };
        Rappels.GetCleDeLigne = [](std::int32_t ALigne) {
            return static_cast<std::uint32_t>(ALigne);
        };
        Rappels.GetPremieresClesDeLignes = [](std::span<const std::int32_t> ALignes) {
            return TClesArticle(ALignes.begin(), ALignes.end());
        };
        Rappels.GetClesDeLigne = [](std::int32_t ALigne) {
            return TClesArticle{static_cast<std::uint32_t>(ALigne)};
        };
        Rappels.GetClesDeLignes = [](std::span<const std::int32_t> ALignes) {
            std::vector<TClesArticle> chemins;
            for (const std::int32_t l : ALignes) chemins.push_back({static_cast<std::uint32_t>(l)});
            return chemins;
        };
    }
};

}  // namespace vx::tests
