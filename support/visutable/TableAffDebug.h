#pragma once
// The viewer's copy of an in-memory table: one row per article, the
// article's number then each field's value as a text, one column per
// field. It is a snapshot taken when it is built; later changes of the
// table are not seen.
//
//   TTableAffDebug copie(xi);          // columns and rows
//   copie.SetColonneTri(2);            // the order of the rows...
//   copie.Trier();                     // ... taken again
//   copie.ArticleDeLigne(1)->FNumeroDebug;
//
// Columns come from the table's field list ("_Numero @0 : tkInteger", then
// "name @offset : kind" per field). A column sorts as its values: dates,
// times and date-times read back with the user's format settings, 32- and
// 64-bit integers and floating-point numbers as numbers, any other kind as
// texts without case in the user's locale. Rows equal in the sort column
// keep the order of their article numbers.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TCustomXi;

enum TypeDateColonne : std::uint8_t { tdcAucun, tdcDate, tdcTime, tdcDateTime };

// One article of the viewed table.
struct TypeAffDebug {
    std::int32_t FValeurTri = 0;  // the row it is shown at (from 1), after Trier
    std::uint32_t FNumeroDebug = 0;
    std::vector<String> ValeurChamps;  // one text per column
};

class TTableAffDebug {
public:
    // Copies AXi (nil: no column, no row). A read that fails stops the
    // copy there: the following articles get no row.
    explicit TTableAffDebug(const TCustomXi* AXi);
    // Only the articles ANumeros, in that order; a number without article
    // gets the table's placeholder texts.
    TTableAffDebug(const TCustomXi* AXi, std::span<const std::uint32_t> ANumeros);

    // --- Columns -----------------------------------------------------------------
    std::int32_t NombreColonnes() const { return static_cast<std::int32_t>(FNoms.size()); }
    const String& NomColonne(std::int32_t AColonne) const { return FNoms[AColonne]; }
    // "name est de type kind".
    const String& HintColonne(std::int32_t AColonne) const { return FHints[AColonne]; }
    // "tkInteger", "tkUString"...
    const String& GenreColonne(std::int32_t AColonne) const { return FGenres[AColonne]; }
    TypeDateColonne DateColonne(std::int32_t AColonne) const { return FDates[AColonne]; }
    // -1 for an unknown name.
    std::int32_t IndiceColonne(const String& ANom) const;

    // --- Rows --------------------------------------------------------------------
    std::int32_t NombreArticles() const { return static_cast<std::int32_t>(FArticles.size()); }
    // In copy order (the table's creation order).
    const TypeAffDebug& Article(std::int32_t AIndice) const { return FArticles[AIndice]; }
    // Row (from 1) in display order; nil out of range.
    const TypeAffDebug* ArticleDeLigne(std::int32_t ALigne) const;
    // The first row showing article ANumero; 0 when none.
    std::int32_t LigneDeNumero(std::uint32_t ANumero) const;
    // A row's key for the grid (its place in copy order plus one) and back;
    // 0 out of range.
    std::uint32_t CleDeLigne(std::int32_t ALigne) const {
        return (ALigne < 1 || ALigne > static_cast<std::int32_t>(FOrdre.size()))
                   ? 0
                   : FOrdre[static_cast<std::size_t>(ALigne - 1)] + 1;
    }
    std::int32_t LigneDeCle(std::uint32_t ACle) const {
        return (ACle < 1 || ACle > FArticles.size()) ? 0 : FArticles[ACle - 1].FValeurTri;
    }
    const TypeAffDebug* ArticleDeCle(std::uint32_t ACle) const {
        return (ACle < 1 || ACle > FArticles.size()) ? nullptr : &FArticles[ACle - 1];
    }

    // --- Order -------------------------------------------------------------------
    // -1: the article numbers' order.
    std::int32_t ColonneTri() const { return FColonneTri; }
    // An index outside the columns is -1.
    void SetColonneTri(std::int32_t AColonne);
    std::int8_t SigneTri() const { return FSigne; }
    void SetSigneTri(std::int8_t ASigne) { FSigne = ASigne < 0 ? -1 : 1; }
    // Orders the rows by the sort column and direction; equal rows by
    // their article numbers, ascending.
    void Trier();
    // The two texts compared as column AColonne sorts them: -1, 0 or 1.
    int ComparerTextes(std::int32_t AColonne, const String& A, const String& B) const;
    // The row the typed text leads to: the first row that does not sort
    // before it in the sort column, the last row when every row does, 0
    // without rows. Without a sort column, the number column is searched.
    std::int32_t LigneRecherche(const String& ATexte) const;

private:
    void Copier(const TCustomXi* AXi, std::span<const std::uint32_t> ANumeros);
    void AjouterColonne(const String& AEntree, const TCustomXi* AXi);
    // The kind of key the column sorts on.
    enum TypeCle : std::uint8_t { tcEntier, tcReel, tcTexte };
    TypeCle GenreCle(std::int32_t AColonne) const;
    // The sort on a 32-bit integer column, on packed words.
    void TrierEntiers32(std::size_t AColonne);

    std::vector<String> FNoms, FHints, FGenres;
    std::vector<TypeDateColonne> FDates;
    std::unordered_map<String, std::int32_t> FIndices;
    std::vector<TypeAffDebug> FArticles;
    std::vector<std::uint32_t> FOrdre;          // article indices in display order
    std::vector<std::uint32_t> FRangNumero;     // article index -> place in number order
    std::vector<std::uint32_t> FParRangNumero;  // place in number order -> article index
    // The values of the 32-bit integer columns and of the floating-point
    // and date columns, read by the copy (empty for the other columns).
    std::vector<std::vector<std::int32_t>> FClesEntieres;
    std::vector<std::vector<double>> FClesReelles;
    std::unordered_multimap<std::uint32_t, std::uint32_t> FParNumero;  // number -> article index
    std::int32_t FColonneTri = -1;
    std::int8_t FSigne = 1;
};

}  // namespace vx
