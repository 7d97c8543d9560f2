#pragma once
// The rows of the debug-options editor: a hidden top row, then for each
// registry a group row followed by one row per option, with the texts of
// its cells. Rows are numbered from 1 in the order they were added (the
// top row is 1) and keep their numbers while the editor is open.
//
// Display order: group rows by name (without case), each followed by its
// options ordered by the sort column and direction. In tree mode a group
// row shows, and its options show while it is expanded; in flat mode the
// groups hide and every option stands under the top row, in one order.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TOptionsWrapper;

enum TypeColonneListe : std::uint8_t { colId, colProp, colDesc, colType, colVal, colDefault };
inline constexpr std::size_t kNombreColonnesListe = 6;

struct TypeOption {
    std::int32_t FChampTri = 0;  // the row in display order (from 1), 0 when hidden
    bool FVisible = false;
    bool FRootCumul = false;
    std::uint32_t FPereBackup = 0;  // the option's group row
    std::uint32_t FNumeroPere = 0;  // the group row, or the top row in flat mode
    bool FEstDeploye = false;
    std::array<String, kNombreColonnesListe> FInfos;  // colProp, colDesc, colType, colVal
    std::int32_t FIdxWrapper = 0;
    TOptionsWrapper* FWrapper = nullptr;  // not owned
    bool FDefault = false;
};

class TTableAffOptions {
public:
    TTableAffOptions();

    // The rows of the registries, in order, each initialised first; the
    // tree mode and the groups expanded.
    void Construire(std::span<TOptionsWrapper* const> AWrappers);
    // The option row's texts and default flag read again from its registry.
    void RafraichirTextes(std::uint32_t ANumero);
    void RafraichirTous();

    std::uint32_t NumeroRacine() const { return FNumeroRacine; }
    std::int32_t NombreArticles() const { return static_cast<std::int32_t>(FLignes.size()); }
    // Nil for an unknown number.
    const TypeOption* Article(std::uint32_t ANumero) const;
    bool EstGroupe(std::uint32_t ANumero) const;
    bool EstOption(std::uint32_t ANumero) const;
    // The group row of an option row, a group row itself; 0 otherwise.
    std::uint32_t GroupeDe(std::uint32_t ANumero) const;

    // --- Modes and expansion -----------------------------------------------------
    bool ModeArbre() const { return FModeArbre; }
    // Tree mode: the groups shown with ADeployes as expanded state and each
    // option back under its group; flat: groups hidden, options under the
    // (expanded) top row. Recalculer follows.
    void SetModeArbre(bool AArbre, bool ADeployes);
    void Deployer(std::uint32_t AGroupe, bool ADeployer);
    void DeployerTous(bool ADeployer);
    bool EstToutDeploye() const;

    // --- Order -------------------------------------------------------------------
    TypeColonneListe ColonneTri() const { return FColonneTri; }
    void SetColonneTri(TypeColonneListe AColonne) { FColonneTri = AColonne; }
    std::int8_t SigneTri() const { return FSigne; }
    void SetSigneTri(std::int8_t ASigne) { FSigne = ASigne < 0 ? -1 : 1; }
    // The visibility, then the display order, computed again.
    void Recalculer();

    // --- Rows --------------------------------------------------------------------
    std::int32_t NombreLignes() const { return static_cast<std::int32_t>(FAffichees.size()); }
    // Row (from 1) to number and back; 0 when out of range or hidden.
    std::uint32_t NumeroDeLigne(std::int32_t ALigne) const;
    std::int32_t LigneDeNumero(std::uint32_t ANumero) const;
    // The option rows counted by the selection label: in tree mode every
    // option row, in flat mode the rows shown.
    std::int32_t NombreOptions() const;
    // The rows from the group row of ANumero: its distance in display ranks.
    std::int32_t DistanceAuGroupe(std::uint32_t ANumero) const;

    // --- Defaults ----------------------------------------------------------------
    // Gives an option row its registry's default (nothing when it holds
    // it); True when it changed.
    bool RemettreDefaut(std::uint32_t ANumero);
    // Every option row shown gets its default back; the count changed.
    std::int32_t RemettreDefautsVisibles();

private:
    std::uint32_t Ajouter(TypeOption AOption);
    // Group rows by name, option rows by the sort column.
    int ComparerGroupes(const TypeOption& A, const TypeOption& B) const;
    int ComparerOptions(const TypeOption& A, const TypeOption& B) const;

    std::vector<TypeOption> FLignes;        // by number - 1
    std::vector<std::uint32_t> FAffichees;  // numbers of the visible rows in display order
    std::uint32_t FNumeroRacine = 0;
    bool FModeArbre = true;
    TypeColonneListe FColonneTri = colId;
    std::int8_t FSigne = 1;
};

}  // namespace vx
