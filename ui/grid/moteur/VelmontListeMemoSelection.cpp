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
#include <unordered_set>

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

std::int32_t LigneDeDonnees(const TListCoord& ACellule, std::int32_t AFixedRows) {
    return ACellule.Y - AFixedRows + 1;
}

}  // namespace

void TVelmontListe::MemoriserSelection() {
    if (!FInterfaceur) return;
    if (FInterfaceur->EstModeArborescent()) {
        MemoriserSelectionArbre();
        return;
    }
    // A memo taken before the source changed is the one that knows the
    // keys of the selected rows.
    if (FMemoClesEnAttente) return;
    FClesLignesSelectionnees.clear();
    const auto memoriser = [this](std::int32_t ALigne) {
        if (ALigne <= 0 || FClesLignesSelectionnees.contains(ALigne)) return;
        const std::uint32_t cle = FInterfaceur->GetCleDeLigne(ALigne);
        if (cle != 0) FClesLignesSelectionnees.emplace(ALigne, cle);
    };
    for (std::uint32_t ligne : FLignesSelectionnees) memoriser(static_cast<std::int32_t>(ligne));
    for (const TListCoord& cellule : FCellulesSelectionnees)
        memoriser(LigneDeDonnees(cellule, FFixedRows));
}

void TVelmontListe::MemoriserSelectionArbre() {
    // A deferred memo is kept until it has been restored.
    if (FRestaurationSelectionFaite || !FInterfaceur) return;
    FClesLignesSelectionnees.clear();
    FCheminsSelection.Clear();
    const auto memoriser = [this](std::int32_t ALigne) {
        if (ALigne <= 0 || FClesLignesSelectionnees.contains(ALigne)) return;
        TClesArticle chemin = FInterfaceur->GetClesDeLigne(ALigne);
        if (chemin.empty()) return;
        FClesLignesSelectionnees.emplace(ALigne,
                                         static_cast<std::uint32_t>(FCheminsSelection.Count()));
        FCheminsSelection.Append(std::move(chemin));
    };
    for (std::uint32_t ligne : FLignesSelectionnees) memoriser(static_cast<std::int32_t>(ligne));
    for (const TListCoord& cellule : FCellulesSelectionnees)
        memoriser(LigneDeDonnees(cellule, FFixedRows));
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

void TVelmontListe::RestaurerSelection() {
    if (FRestaurationSelectionFaite) return;
    const auto viderMemo = [this] {
        FClesLignesSelectionnees.clear();
        FCheminsSelection.Clear();
    };
    if (!FInterfaceur || !FInterfaceur->EstModeArborescent()) {
        viderMemo();
        return;
    }
    if (FCellulesSelectionnees.empty()) {
        std::vector<std::uint32_t> lignes;
        lignes.reserve(static_cast<std::size_t>(FCheminsSelection.Count()));
        for (const TClesArticle& chemin : FCheminsSelection) {
            const std::int32_t ligne = FInterfaceur->LigneDeCles(chemin);
            if (ligne > 0 && PeutSelectionnerCellule({0, ligne + FFixedRows - 1}, false))
                lignes.push_back(static_cast<std::uint32_t>(ligne));
        }
        FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    } else if (!FClesLignesSelectionnees.empty()) {
        // Each cell follows its row's path; a cell whose row is not in the
        // memo, or whose path is gone, leaves the selection.
        std::erase_if(FCellulesSelectionnees, [this](TListCoord& ACellule) {
            const auto memo = FClesLignesSelectionnees.find(LigneDeDonnees(ACellule, FFixedRows));
            if (memo == FClesLignesSelectionnees.end() ||
                memo->second >= static_cast<std::uint32_t>(FCheminsSelection.Count()))
                return true;
            const std::int32_t ligne = FInterfaceur->LigneDeCles(
                FCheminsSelection[static_cast<std::int32_t>(memo->second)]);
            const std::int32_t rangee = ligne + FFixedRows - 1;
            if (ligne <= 0 || !PeutSelectionnerCellule({ACellule.X, rangee}, false)) return true;
            ACellule.Y = rangee;
            return false;
        });
    }
    viderMemo();
}

void TVelmontListe::RestaurerSelectionParCles(std::span<const std::uint32_t> ACles) {
    if (FInterfaceur && FInterfaceur->EstModeArborescent())
        RestaurerSelection();
    else
        RestaurerSelectionClesPlates(ACles);
}

void TVelmontListe::RestaurerSelectionClesPlates(std::span<const std::uint32_t> ACles) {
    FMemoClesEnAttente = false;
    if (ACles.empty() || !FInterfaceur) return;
    if (FCellulesSelectionnees.empty()) {
        std::vector<std::uint32_t> lignes;
        lignes.reserve(ACles.size());
        for (std::uint32_t cle : ACles) {
            const std::int32_t ligne = FInterfaceur->LigneDeCle(cle);
            if (ligne > 0 && PeutSelectionnerCellule({0, ligne + FFixedRows - 1}, false))
                lignes.push_back(static_cast<std::uint32_t>(ligne));
        }
        // One sort of the found rows rather than one insertion per key.
        FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    } else if (!FClesLignesSelectionnees.empty()) {
        const std::unordered_set<std::uint32_t> cles(ACles.begin(), ACles.end());
        std::erase_if(FCellulesSelectionnees, [this, &cles](TListCoord& ACellule) {
            const auto memo = FClesLignesSelectionnees.find(LigneDeDonnees(ACellule, FFixedRows));
            if (memo == FClesLignesSelectionnees.end() || !cles.contains(memo->second)) return true;
            const std::int32_t ligne = FInterfaceur->LigneDeCle(memo->second);
            const std::int32_t rangee = ligne + FFixedRows - 1;
            if (ligne <= 0 || !PeutSelectionnerCellule({ACellule.X, rangee}, false)) return true;
            ACellule.Y = rangee;
            return false;
        });
    }
    FClesLignesSelectionnees.clear();
}

void TVelmontListe::RestaurerSelectionApresRechargement() {
    if (!FInterfaceur) return;
    if (FInterfaceur->EstModeArborescent() && FRestaurationSelectionFaite) {
        RestaurerSelectionDifferee();
        return;
    }
    std::vector<std::uint32_t> cles;
    cles.reserve(FClesLignesSelectionnees.size());
    for (const auto& [ligne, cle] : FClesLignesSelectionnees) cles.push_back(cle);
    RestaurerSelectionParCles(cles);
}

}  // namespace vx
