// Deploying and folding grouping rows: one row, every row, or down to a
// level. The source changes its rows; the grid then takes the source's row
// count, lays the panel out again and finds the selection again by the
// rows' keys, since the rows under a deployed one move down. Nothing is
// deployed or folded while the panel's search bar shows: the rows a
// search shows are not changed under it.

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "database/tables/IndexComparaison.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// --- Deployment ---------------------------------------------------------------

std::int32_t TVelmontListe::NombreLignesSource() {
    if (!FInterfaceur) return 0;
    if (TIndexComparaison_* index = FInterfaceur->GetIndexComparaison()) return index->GetNombre();
    // Without an index, the rows are 1..n, each with a key: the last row
    // with a key is found by doubling, then halving.
    std::int32_t avec = 0, sans = 1;
    while (FInterfaceur->GetCleDeLigne(sans) != 0) {
        avec = sans;
        if (sans > kMaxEtendues / 2) return avec;
        sans *= 2;
    }
    while (sans - avec > 1) {
        const std::int32_t milieu = avec + (sans - avec) / 2;
        (FInterfaceur->GetCleDeLigne(milieu) != 0 ? avec : sans) = milieu;
    }
    return avec;
}

void TVelmontListe::RemplacerLignesSelectionnees(std::span<const std::uint32_t> ALignes) {
    // The rows the source hands back follow the row set's rule.
    std::vector<std::uint32_t> lignes(ALignes.begin(), ALignes.end());
    RetirerLignesInsaisissables(lignes);
    FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    Invalidate();
}

void TVelmontListe::GetEtatSelection(TClesArticle& ACles, bool& AEtat, TNumerosXi& ALignes) {
    ACles.clear();
    AEtat = false;
    ALignes = FLignesSelectionnees.Items();
    FClesLignesSelectionnees.clear();
    if (!FInterfaceur) return;
    const auto memoriser = [this, &ACles](std::int32_t ALigne) {
        if (ALigne <= 0 || FClesLignesSelectionnees.contains(ALigne)) return;
        const std::uint32_t cle = FInterfaceur->GetCleDeLigne(ALigne);
        if (cle == 0) return;
        FClesLignesSelectionnees.emplace(ALigne, cle);
        ACles.push_back(cle);
    };
    for (std::uint32_t ligne : FLignesSelectionnees) memoriser(static_cast<std::int32_t>(ligne));
    for (const TListCoord& cellule : FCellulesSelectionnees) memoriser(cellule.Y - FFixedRows + 1);
}

void TVelmontListe::ReselectionnerParCles(const TClesArticle& ACles) {
    if (!FInterfaceur) return;
    if (FCellulesSelectionnees.empty()) {
        FLignesSelectionnees.Clear();
        for (std::uint32_t cle : ACles) {
            const std::int32_t ligne = FInterfaceur->LigneDeCle(cle);
            if (ligne > 0 && SelectCell(0, ligne + FFixedRows - 1))
                FLignesSelectionnees.Add(static_cast<std::uint32_t>(ligne));
        }
    } else if (!FClesLignesSelectionnees.empty()) {
        const std::unordered_set<std::uint32_t> cles(ACles.begin(), ACles.end());
        for (std::size_t i = FCellulesSelectionnees.size(); i-- > 0;) {
            TListCoord& cellule = FCellulesSelectionnees[i];
            const auto memo = FClesLignesSelectionnees.find(cellule.Y - FFixedRows + 1);
            std::int32_t ligne = 0;
            if (memo != FClesLignesSelectionnees.end() && cles.contains(memo->second))
                ligne = FInterfaceur->LigneDeCle(memo->second);
            if (ligne > 0 && SelectCell(cellule.X, ligne + FFixedRows - 1))
                cellule.Y = ligne + FFixedRows - 1;
            else
                FCellulesSelectionnees.erase(FCellulesSelectionnees.begin() +
                                             static_cast<std::ptrdiff_t>(i));
        }
    }
    FClesLignesSelectionnees.clear();
    Invalidate();
}

void TVelmontListe::AppliquerDeploiement(bool ADeployer, std::uint32_t ACle,
                                         const TClesArticle& ACles, bool AEtat,
                                         const TNumerosXi& ALignes) {
    ChangeSize(FColCount, NombreLignesSource() + FFixedRows);
    if (FListe) FListe->Actualiser();
    if (AEtat)
        RemplacerLignesSelectionnees(ALignes);
    else
        ReselectionnerParCles(ACles);
    if (FListe) FListe->DoDeploiement(ADeployer, ACle);
}

TClesArticle TVelmontListe::ClesSelectionnees() {
    TClesArticle cles;
    bool etat = false;
    TNumerosXi lignes;
    GetEtatSelection(cles, etat, lignes);
    return cles;
}

bool TVelmontListe::DeployerLigne(const TypeInfoCumul& AInfosCumul, bool ADeployer) {
    if (ADeployer == AInfosCumul.FEstDeploye || !AInfosCumul.EstDeployable()) return false;
    if (!FInterfaceur || RechercheAffichee()) return false;
    const TClesArticle cles = ClesSelectionnees();
    // The source may hand back the rows to select instead.
    bool etat = false;
    TNumerosXi lignes;
    const bool reponse =
        FInterfaceur->ModifierDeploiement(AInfosCumul.NumeroArticle, ADeployer, etat, lignes);
    if (reponse) AppliquerDeploiement(ADeployer, AInfosCumul.NumeroArticle, cles, etat, lignes);
    return reponse;
}

void TVelmontListe::ToutDeployer(bool ADeployer) {
    if (!FInterfaceur || RechercheAffichee()) return;
    const TClesArticle cles = ClesSelectionnees();
    bool etat = false;
    TNumerosXi lignes;
    if (FInterfaceur->ModifierDeploiementTous(ADeployer, etat, lignes))
        AppliquerDeploiement(ADeployer, 0, cles, etat, lignes);
}

bool TVelmontListe::DeployerJusquAuNiveau(std::int32_t ANiveau) {
    if (ANiveau == FNombreNiveaux) {
        ToutDeployer(true);
        return true;
    }
    ToutDeployer(false);
    if (ANiveau <= 1 || !FInterfaceur) return false;
    bool reponse = false;
    if (!RechercheAffichee()) {
        // The rows of the levels above ANiveau, top rows first, each
        // followed by its descendants down to the level above ANiveau.
        TNumerosXi aDeployer = FInterfaceur->GetNumerosFils(0, true, true);
        const std::function<void(const TNumerosXi&, std::int32_t)> visiter =
            [&](const TNumerosXi& ACles, std::int32_t AProfondeur) {
                if (AProfondeur >= ANiveau) return;
                for (std::uint32_t cle : ACles) {
                    const TNumerosXi fils = FInterfaceur->GetNumerosFils(cle, true, true);
                    aDeployer.insert(aDeployer.end(), fils.begin(), fils.end());
                    visiter(fils, AProfondeur + 1);
                }
            };
        const TNumerosXi hauts = aDeployer;
        visiter(hauts, 2);
        // The rows selected once everything was folded move down as their
        // parents deploy: they are found again by their keys.
        const TClesArticle cles = ClesSelectionnees();
        // Only the rows change here: the panel heard of the folding above,
        // and what the source says of the selection is not used.
        bool etat = false;
        TNumerosXi lignes;
        reponse = FInterfaceur->ModifierDeploiementArticles(aDeployer, true, etat, lignes);
        if (reponse) {
            ChangeSize(FColCount, NombreLignesSource() + FFixedRows);
            ReselectionnerParCles(cles);
            return true;
        }
    }
    ChangeSize(FColCount, NombreLignesSource() + FFixedRows);
    return reponse;
}

}  // namespace vx
