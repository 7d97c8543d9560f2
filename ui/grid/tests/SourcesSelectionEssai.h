#pragma once
// Data sources whose rows move, for the tests of the selection kept across
// a reload: a flat source whose rows are a list of keys the test reorders,
// and the paths of the tree source (SourceArbreEssai.h), a path being the
// chain of keys from a top article down.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx::tests {

// Row n shows Cles[n - 1]; a key not shown has row 0.
class TSourceReordonnable {
public:
    RefPtr<TInterfaceurListe> Interfaceur;
    // How many rows were asked for a key, one by one or together.
    std::int32_t RecherchesDeCles = 0;

    explicit TSourceReordonnable(std::vector<std::uint32_t> ACles)
        : Interfaceur(Creer<TInterfaceurListe>(nullptr)) {
        Reordonner(std::move(ACles));
        auto& r = Interfaceur->Rappels;
        r.AvecCles = [] { return true; };
        r.GetCleDeLigne = [this](std::int32_t ALigne) { return CleDeLigne(ALigne); };
        r.LigneDeCle = [this](std::uint32_t ACle) {
            ++RecherchesDeCles;
            return LigneDeCle(ACle);
        };
        r.LignesDeCles = [this](std::span<const std::uint32_t> ACles) {
            ++RecherchesDeCles;
            TLignesListe lignes;
            for (std::uint32_t cle : ACles) lignes.push_back(LigneDeCle(cle));
            return lignes;
        };
        r.GetPremieresClesDeLignes = [this](std::span<const std::int32_t> ALignes) {
            TClesArticle cles;
            for (std::int32_t ligne : ALignes) cles.push_back(CleDeLigne(ligne));
            return cles;
        };
    }

    // The rows become ACles, row 1 first.
    void Reordonner(std::vector<std::uint32_t> ACles) {
        Cles = std::move(ACles);
        Lignes.clear();
        for (std::size_t i = 0; i < Cles.size(); ++i)
            Lignes[Cles[i]] = static_cast<std::int32_t>(i) + 1;
    }
    std::int32_t NombreLignes() const { return static_cast<std::int32_t>(Cles.size()); }
    std::uint32_t CleDeLigne(std::int32_t ALigne) const {
        if (ALigne < 1 || ALigne > NombreLignes()) return 0;
        return Cles[static_cast<std::size_t>(ALigne) - 1];
    }
    std::int32_t LigneDeCle(std::uint32_t ACle) const {
        const auto it = Lignes.find(ACle);
        return it == Lignes.end() ? 0 : it->second;
    }

private:
    std::vector<std::uint32_t> Cles;
    std::unordered_map<std::uint32_t, std::int32_t> Lignes;
};

// The tree source answers paths: a row's path, the row of a path (0 when
// an article of the chain is not where the path says, or not shown), and
// both for several at once.
inline void ServirChemins(TSourceArbreEssai& ASource) {
    auto& r = ASource.Interfaceur->Rappels;
    const auto chemin = [&ASource](std::int32_t ALigne) {
        TClesArticle cles;
        const auto lignes = ASource.Lignes();
        if (ALigne < 1 || ALigne > static_cast<std::int32_t>(lignes.size())) return cles;
        for (std::uint32_t c = lignes[static_cast<std::size_t>(ALigne) - 1]; c != 0;
             c = ASource.Pere(c))
            cles.insert(cles.begin(), c);
        return cles;
    };
    const auto ligne = [&ASource](std::span<const std::uint32_t> AChemin) -> std::int32_t {
        if (AChemin.empty()) return 0;
        std::uint32_t pere = 0;
        for (std::uint32_t c : AChemin) {
            const bool existe = std::any_of(ASource.Articles.begin(), ASource.Articles.end(),
                                            [c](const TArticleEssai& a) { return a.Cle == c; });
            if (!existe || ASource.Pere(c) != pere) return 0;
            pere = c;
        }
        const auto lignes = ASource.Lignes();
        const auto it = std::find(lignes.begin(), lignes.end(), AChemin.back());
        return it == lignes.end() ? 0 : static_cast<std::int32_t>(it - lignes.begin()) + 1;
    };
    r.GetClesDeLigne = chemin;
    r.LigneDeCles = ligne;
    r.GetClesDeLignes = [chemin](std::span<const std::int32_t> ALignes) {
        std::vector<TClesArticle> chemins;
        for (std::int32_t l : ALignes) chemins.push_back(chemin(l));
        return chemins;
    };
    r.LignesDeTuples = [ligne](std::span<const TClesArticle> AChemins) {
        TLignesListe lignes;
        for (const TClesArticle& c : AChemins) lignes.push_back(ligne(c));
        return lignes;
    };
}

}  // namespace vx::tests
