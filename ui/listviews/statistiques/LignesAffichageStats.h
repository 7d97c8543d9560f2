#pragma once
// The rows of the grouped calculations grid: one level row per level
// (a grouping row that can be folded) followed by its five function rows
// (minimum, maximum, sum, average, count). The rows of a level share that
// level's results: for each source column position, the five results of
// CalculerFonctions.
//
// The table is a small ordered container of its own, served to the grid
// through a TInterfaceurListe: a row's key is its record number (1 for the
// first row added), and the grid's rows are the shown records ordered by
// level rank, then function. A function row shows while its level row is
// expanded.
//
//   TXiLignesAffichage lignes;
//   liste->SetInterfaceur(lignes.GetInterfaceur());
//   const std::uint32_t niveau = lignes.Ajouter(ligneNiveau);
//   ...
//   lignes.RecalculerLignes();

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "ui/lists/StatistiquesListe.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

// The results of one level, by source column position.
using TResultatsNiveau = std::map<std::int32_t, TFuncResult>;

struct TLigneAffichage {
    std::int32_t FChampTri = 0;
    bool FVisible = true;
    bool FEstDeploye = true;
    std::uint32_t FNumeroPere = 0;  // the level row's record number; 0 for a level row
    bool FCumul = false;            // a level row
    TFuncType FFuncType = ftMin;
    std::int32_t FRangAffiche = 0;  // the level's place, from 1
    String FLevelString;
    // Shared by the level row and its function rows.
    std::shared_ptr<const TResultatsNiveau> FFuncResults;
};

class TXiLignesAffichage {
public:
    TXiLignesAffichage();
    ~TXiLignesAffichage();
    TXiLignesAffichage(const TXiLignesAffichage&) = delete;
    TXiLignesAffichage& operator=(const TXiLignesAffichage&) = delete;

    RefPtr<IInterfaceurListe> GetInterfaceur() const;

    // The new row's record number. The shown rows change only at the next
    // RecalculerLignes.
    std::uint32_t Ajouter(const TLigneAffichage& ALigne);
    // No rows (the owner gives the grid its new row count).
    void Vider();
    std::uint32_t NombreArticles() const { return static_cast<std::uint32_t>(FArticles.size()); }
    // Nil for a record number that is not there.
    const TLigneAffichage* Article(std::uint32_t ANumero) const;

    // The shown rows again: visible records whose level row (if any) is
    // expanded, by level rank, then function, then record number.
    void RecalculerLignes();
    std::int32_t NombreLignes() const { return static_cast<std::int32_t>(FLignes.size()); }
    // ALigne from 1; 0 past the shown rows.
    std::uint32_t CleDeLigne(std::int32_t ALigne) const;
    // From 1; 0 for a record not shown.
    std::int32_t LigneDeCle(std::uint32_t ACle) const;

    // A level row's grouping row; False for a function row.
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) const;
    // Expands or folds a level row; False for anything else.
    bool ModifierDeploiement(std::uint32_t ANumero, bool ADeployer);
    bool ModifierDeploiementTous(bool ADeployer);
    bool EstToutDeploye() const;

private:
    void ServirGrille();
    TNumerosXi Fils(std::uint32_t ANumeroPere) const;

    std::vector<TLigneAffichage> FArticles;  // record n at n - 1
    std::vector<std::uint32_t> FLignes;      // shown record numbers, in row order
    RefPtr<TInterfaceurListe> FInterfaceur;
};

}  // namespace vx
