#pragma once
// ParseurListe: the type-ahead search of a list. When the user types in a
// list, the grid jumps to the row of the sorted column that best matches
// what was typed: numbers, times and durations by value (the row of the
// value, else of the nearest greater one), dates by a date that may be
// partial ("12" is the 12th of the month and year of the first dated row),
// values with a unit by value then unit, everything else by text (a text
// that begins with the typed one, else the nearest by the first differing
// character). When nothing matches, the last row of the typed kind is the
// answer, so that typing past the end of a sorted column lands at its end.
//
// The typed text is put in search form (lower case in the user's locale,
// no diacritics) and cut to kLongueurMaxRecherche characters; the cells'
// texts must already be in that form (TypeInfosCell::NormaliserTexte).

#include <cstdint>
#include <span>

#include "foundation/core/Types.h"
#include "ui/lists/InfosCell.h"

namespace vx {

// How a candidate matched, in this order.
enum TypeMethodeParseur : std::uint8_t {
    apValeur,              // the same value
    apValeurPresque,       // the nearest greater value
    apValeurTexte,         // (kept for the order; no search answers it)
    apValeurTextePresque,  // the nearest greater value of a value-with-unit column
    apStartsWith,          // the cell's text begins with the typed text
    apOrd,                 // the nearest text by the first differing character
    apPire                 // nothing matched: the last row of the typed kind
};

// One candidate, and the answer.
struct TMatchParse {
    TypeMethodeParseur Methode = apPire;
    // 4 exact and textual matches, 3 nearest values, 1 the fallback.
    std::uint8_t Ponderation = 0;
    std::int32_t Index = -1;  // the row; -1 when nothing is to be selected
    double Distance = 0;
    // apOrd: the 1-based position of the first differing character.
    std::int32_t Profondeur = 0;
    // apOrd: the typed character sorts before the cell's. True for the
    // nearest values (the typed value is before the row's).
    bool Avant = true;
    TypeDrawCell TypeCell = dwDefault;  // the kind of the matched cell
};

inline constexpr std::size_t kLongueurMaxRecherche = 20;

// Searches AChaine over the rows APremier to ADernier (inclusive, kept
// within ACellules) of a column of kind ATypeColonne; ACellules holds the
// column's cells, one per row in display order, their texts in search
// form.
TMatchParse ParserListe(StringView AChaine, std::span<const TypeInfosCell> ACellules,
                        std::int32_t APremier, std::int32_t ADernier, TypeDrawCell ATypeColonne);

}  // namespace vx
