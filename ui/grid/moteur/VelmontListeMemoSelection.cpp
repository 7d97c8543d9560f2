// The selection kept across a reload of the rows: memorised by row keys
// (flat sources) or tree paths (tree sources), restored at the rows the
// keys have after the reload.
//
// The memo maps each selected data row (and each data row holding a
// selected cell) to its key, or for a tree source to the index of its
// path in FCheminsSelection. The restore writes the selection directly:
// the reload around it repaints and tells the panel.
//
// The memo is taken at the start of a reload keeping the selection, which
// is right while the source still shows the old rows. A source that
// changes its rows first has the memo taken before it does
// (MemoriserSelectionAvantRechargement; for a tree source the deferred
// form MemoriserSelectionArbreDifferee): that memo is then kept through
// the reloads until the first restore after it (or, for a tree,
// RestaurerSelectionDifferee) puts it back.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

std::int32_t LigneDeDonnees(const TListCoord& ACellule, std::int32_t AFixedRows) {
    return ACellule.Y - AFixedRows + 1;
}

// The entries of a memo (keys for a flat source), in the memo's order.
std::vector<std::uint32_t> ClesDuMemo(
    const std::unordered_map<std::int32_t, std::uint32_t>& AMemo) {
    std::vector<std::uint32_t> cles;
    cles.reserve(AMemo.size());
    for (const auto& [ligne, cle] : AMemo) cles.push_back(cle);
    return cles;
}

}  // namespace

void TVelmontListe::MemoriserLignesSelectionnees(
    const std::function<std::optional<std::uint32_t>(std::int32_t)>& AEntree) {
    FClesLignesSelectionnees.clear();
    const auto memoriser = [this, &AEntree](std::int32_t ALigne) {
        if (ALigne <= 0 || FClesLignesSelectionnees.contains(ALigne)) return;
        if (const auto entree = AEntree(ALigne)) FClesLignesSelectionnees.emplace(ALigne, *entree);
    };
    for (std::uint32_t ligne : FLignesSelectionnees) memoriser(static_cast<std::int32_t>(ligne));
    for (const TListCoord& cellule : FCellulesSelectionnees)
        memoriser(LigneDeDonnees(cellule, FFixedRows));
}

void TVelmontListe::MemoriserSelection() {
    if (!FInterfaceur) return;
    if (FInterfaceur->EstModeArborescent()) {
        MemoriserSelectionArbre();
        return;
    }
    // A memo taken before the source changed is the one that knows the
    // keys of the selected rows.
    if (FMemoClesEnAttente) return;
    MemoriserLignesSelectionnees([this](std::int32_t ALigne) -> std::optional<std::uint32_t> {
        const std::uint32_t cle = FInterfaceur->GetCleDeLigne(ALigne);
        if (cle == 0) return std::nullopt;
        return cle;
    });
}

void TVelmontListe::MemoriserSelectionArbre() {
    // A deferred memo is kept until it has been restored.
    if (FRestaurationSelectionFaite || !FInterfaceur) return;
    FCheminsSelection.Clear();
    MemoriserLignesSelectionnees([this](std::int32_t ALigne) -> std::optional<std::uint32_t> {
        TClesArticle chemin = FInterfaceur->GetClesDeLigne(ALigne);
        if (chemin.empty()) return std::nullopt;
        FCheminsSelection.Append(std::move(chemin));
        return static_cast<std::uint32_t>(FCheminsSelection.Count() - 1);
    });
}

void TVelmontListe::MemoriserSelectionArbreDifferee() {
    if (!FInterfaceur) return;
    MemoriserSelectionArbre();
    FRestaurationSelectionFaite = true;
}

void TVelmontListe::MemoriserSelectionAvantRechargement() {
    if (!FInterfaceur) return;
    if (FInterfaceur->EstModeArborescent()) {
        MemoriserSelectionArbreDifferee();
        return;
    }
    FMemoClesEnAttente = false;
    MemoriserSelection();
    FMemoClesEnAttente = true;
}

void TVelmontListe::RestaurerSelectionDifferee() {
    if (!FRestaurationSelectionFaite) return;
    FRestaurationSelectionFaite = false;
    RestaurerSelection();
}

void TVelmontListe::RestaurerDepuisMemo(std::span<const std::uint32_t> AEntrees,
                                        const std::function<std::int32_t(std::uint32_t)>& ALigne) {
    if (FCellulesSelectionnees.empty()) {
        std::vector<std::uint32_t> lignes;
        lignes.reserve(AEntrees.size());
        for (std::uint32_t entree : AEntrees) {
            const std::int32_t ligne = ALigne(entree);
            if (ligne > 0 && PeutSelectionnerCellule({0, ligne + FFixedRows - 1}, false))
                lignes.push_back(static_cast<std::uint32_t>(ligne));
        }
        // One sort of the found rows rather than one insertion per entry.
        FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    } else if (!FClesLignesSelectionnees.empty()) {
        // Each cell follows its row's entry; a cell whose row is not in the
        // memo, or whose entry has no row any more, leaves the selection.
        const std::unordered_set<std::uint32_t> entrees(AEntrees.begin(), AEntrees.end());
        std::erase_if(FCellulesSelectionnees, [&](TListCoord& ACellule) {
            const auto memo = FClesLignesSelectionnees.find(LigneDeDonnees(ACellule, FFixedRows));
            if (memo == FClesLignesSelectionnees.end() || !entrees.contains(memo->second))
                return true;
            const std::int32_t ligne = ALigne(memo->second);
            const std::int32_t rangee = ligne + FFixedRows - 1;
            if (ligne <= 0 || !PeutSelectionnerCellule({ACellule.X, rangee}, false)) return true;
            ACellule.Y = rangee;
            return false;
        });
    }
}

void TVelmontListe::RestaurerSelection() {
    if (FRestaurationSelectionFaite) return;
    if (FInterfaceur && FInterfaceur->EstModeArborescent()) {
        // The memo's entries are the indexes of the paths.
        std::vector<std::uint32_t> indexes(static_cast<std::size_t>(FCheminsSelection.Count()));
        for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<std::uint32_t>(i);
        RestaurerDepuisMemo(indexes, [this](std::uint32_t AIndex) {
            return FInterfaceur->LigneDeCles(FCheminsSelection[static_cast<std::int32_t>(AIndex)]);
        });
    } else if (FInterfaceur) {
        // A flat source's memo holds keys: each finds its row again.
        RestaurerSelectionClesPlates(ClesDuMemo(FClesLignesSelectionnees));
    }
    FClesLignesSelectionnees.clear();
    FCheminsSelection.Clear();
}

void TVelmontListe::RestaurerSelectionParCles(std::span<const std::uint32_t> ACles) {
    if (FInterfaceur && FInterfaceur->EstModeArborescent())
        RestaurerSelection();
    else
        RestaurerSelectionClesPlates(ACles);
}

void TVelmontListe::RestaurerSelectionClesPlates(std::span<const std::uint32_t> ACles) {
    FMemoClesEnAttente = false;
    if (!ACles.empty() && FInterfaceur)
        RestaurerDepuisMemo(ACles,
                            [this](std::uint32_t ACle) { return FInterfaceur->LigneDeCle(ACle); });
    FClesLignesSelectionnees.clear();
}

void TVelmontListe::RestaurerSelectionApresRechargement() {
    if (!FInterfaceur) return;
    // A memo taken before the source emptied its rows waits for them: put
    // back onto a grid with no data row, it would select nothing and be
    // spent.
    if (MemoSelectionEnAttente() && FRowCount <= FFixedRows) return;
    if (FInterfaceur->EstModeArborescent()) {
        if (FRestaurationSelectionFaite)
            RestaurerSelectionDifferee();
        else
            RestaurerSelection();
        return;
    }
    RestaurerSelectionClesPlates(ClesDuMemo(FClesLignesSelectionnees));
}

}  // namespace vx
