#pragma once
// The rows of the support accesses' list: the accesses the manager gave,
// those still visible in the order of the sort column (0 kind of resource,
// 1 name, 2 first name, 3 end of validity) and the list's direction, and
// how many were deleted. Rows are keyed by their place in the table plus
// one, which stays while the list is open.

#include <cstdint>
#include <span>
#include <vector>

#include "console/dialogues/GestionnaireListeTokenSAV.h"

namespace vx {

class TTableAffTokenSAV {
public:
    inline static constexpr std::int32_t kColonneGenre = 0, kColonneNom = 1, kColonnePrenom = 2,
                                         kColonneValidite = 3;

    // The field a text column shows and sorts on; nil for the end of
    // validity, a date.
    static const String* ChampTexte(const TypeTokenSAV& AToken, std::int32_t AColonne);

    TTableTokenSAV& Table() { return FTable; }
    const TTableTokenSAV& Table() const { return FTable; }

    std::int32_t ColonneTri() const { return FColonneTri; }
    void SetColonneTri(std::int32_t AColonne);
    // +1 ascending, -1 descending.
    void SetSens(std::int32_t ASens) { FSens = ASens < 0 ? -1 : 1; }
    std::int32_t Sens() const { return FSens; }

    // Orders the visible rows again (ChampTri from 1), the others out.
    void Trier();
    std::int32_t NombreLignes() const { return static_cast<std::int32_t>(FLignes.size()); }
    // Row (from 1) to key and back; 0 when out of range or hidden.
    std::uint32_t CleDeLigne(std::int32_t ALigne) const;
    std::int32_t LigneDeCle(std::uint32_t ACle) const;
    // Nil for an unknown key.
    const TypeTokenSAV* Ligne(std::uint32_t ACle) const;

    // Marks the rows deleted and hides them; unknown keys and rows already
    // deleted are skipped. Trier is to be called next.
    void Supprimer(std::span<const std::uint32_t> ACles);
    std::int32_t NombreSupprimes() const { return FNombreSupprimes; }
    void RemettreCompteurs() { FNombreSupprimes = 0; }

private:
    int Comparer(const TypeTokenSAV& A, const TypeTokenSAV& B) const;

    TTableTokenSAV FTable;
    std::vector<std::uint32_t> FLignes;  // keys of the visible rows, in order
    std::int32_t FColonneTri = kColonneValidite;
    std::int32_t FSens = 1;
    std::int32_t FNombreSupprimes = 0;
};

}  // namespace vx
