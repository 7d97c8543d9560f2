#pragma once
// The engine behind a list's statistics pages: TGenStatsObject receives the
// selected cells, keeps the cells that carry a value in a small table
// (TXiStatsData), groups every cell by a display key (the slices of the
// pie) and computes minimum, maximum, sum, average and count for one kind
// of cell (CalculerFonctions).
//
// The generator does not know the list: the list's own subclass serves the
// seven data-source operations of IDataSourceListe. The pages read the
// results in place through IDataAccess; a recomputation empties and refills
// the same containers.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"
#include "ui/lists/InfosCell.h"

namespace vx {

// One row of the statistics table.
struct TLigneData {
    std::int32_t FChampTri = 0;
    std::int32_t FColonne = 0;  // the X of the cell's FCellPos
    std::int32_t FLevel = 0;
    TypeDrawCell FType = dwDefault;
    TypeInfosCell FValue;  // the cell prepared for the statistics screens
};

// One slice of the pie: its key, its sum (numbers) or count, its colour
// and the kind of its first cell.
struct TGroupedValues {
    String FCaption;
    double FValue = 0;
    TColor FColor;
    TypeDrawCell FType = dwDefault;
};

enum TFuncType : std::uint8_t { ftMin, ftMax, ftSum, ftAvg, ftCnt };
using TFuncResult = std::array<TypeInfosCell, 5>;

inline constexpr std::size_t kNombreTypesCellule = 18;

// The cells that carry a value, ordered by kind, then column, then level
// (a stable order: equal rows keep their order of arrival).
class TXiStatsData {
public:
    void Ajouter(const TLigneData& ALigne);
    // No rows, every counter at 0.
    void Vider();
    const std::vector<TLigneData>& Lignes() const { return FLignes; }
    std::int32_t NombreParType(TypeDrawCell AType) const { return FNombreParType[AType]; }

    std::array<std::int32_t, kNombreTypesCellule> FNombreParType{};

private:
    std::vector<TLigneData> FLignes;
};

// Kinds whose cells carry a value in FValue.
bool EstTypeNumerique(TypeDrawCell AType);
// Kinds whose groups add up their values (the others count cells).
bool EstTypeSomme(TypeDrawCell AType);
// Kinds that are words.
bool EstTypeTexte(TypeDrawCell AType);

// The five functions over the rows of one kind, of one column (AColonne
// > 0) and one level (ANiveau >= 0). False, with five zero numbers, for a
// kind that carries no value or has no rows.
bool CalculerFonctions(const TXiStatsData& ATable, TypeDrawCell AType, std::int32_t AColonne,
                       std::int32_t ANiveau, TFuncResult& AResultat);

// The pie's colours, in order of use.
inline constexpr std::array<TColor, 10> kPaletteStats{
    TColor(0xC0DCC0), TColor(0xFF6666), TColor(0x66FFFF), TColor(0x9966FF), TColor(0x33CC99),
    TColor(0xFF9966), TColor(0x66CCFF), TColor(0xFFCC66), TColor(0x6699FF), TColor(0xFFFF66)};

// Orders group keys by their groups' values, largest first; values equal
// within 1e-12 relative (or absolute near zero) compare equal.
class TDoubleComparer {
public:
    static TDoubleComparer CreateDico(const std::map<String, TGroupedValues>& ADico) {
        return TDoubleComparer(ADico);
    }
    int Compare(const String& ALeft, const String& ARight) const;

private:
    explicit TDoubleComparer(const std::map<String, TGroupedValues>& ADico) : FDico(&ADico) {}
    const std::map<String, TGroupedValues>* FDico;  // not owned
};

using TPositionsParGroupe = std::map<String, TypeEnsemble<std::int32_t>>;

// The pages' direct access to the results.
class IDataAccess : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3A2BB027-14CC-46B1-BC3B-3711F0AA1AEE}");
    virtual TypeListe<String> GetTextes() = 0;  // a copy
    virtual TXiStatsData& GetTableStats() = 0;
    virtual std::vector<TGroupedValues>& GetGroupes() = 0;
    virtual std::vector<TypeInfosCell>& GetCellules() = 0;
    virtual TPositionsParGroupe& GetPositionsParGroupe() = 0;
    virtual void OperationSansEffet() = 0;
};

// Texts beyond this many distinct ones are grouped by their first letter.
inline constexpr std::int32_t kMaxTextesDistincts = 30;

class TGenStatsObject : public Implements<TObjetInterfacable, IDataAccess, IDataSourceListe> {
public:
    TGenStatsObject();

    void GenererStats(std::int32_t ANiveau, const std::vector<TypeInfosCell>* ACellules) override;
    void Vider() override;

    TypeListe<String> GetTextes() override { return FTextes; }
    TXiStatsData& GetTableStats() override { return FTableStats; }
    std::vector<TGroupedValues>& GetGroupes() override { return FGroupes; }
    std::vector<TypeInfosCell>& GetCellules() override { return FCellules; }
    TPositionsParGroupe& GetPositionsParGroupe() override { return FPositionsParGroupe; }
    void OperationSansEffet() override {}

protected:
    ~TGenStatsObject() override = default;

private:
    std::vector<TypeInfosCell> FCellules;
    TPositionsParGroupe FPositionsParGroupe;
    TypeListe<String> FTextes;
    TXiStatsData FTableStats;
    std::vector<TGroupedValues> FGroupes;
    std::int32_t FNiveau = -1;

    void Recalculer();
};

}  // namespace vx
