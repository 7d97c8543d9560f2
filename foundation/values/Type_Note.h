#pragma once
// Grades: real numbers held in a double, where a few reserved NaN patterns
// stand for special grades that are not numbers.
//
// Every double the system sorts follows one total order on the 64-bit
// pattern, so that infinities, NaNs and special grades have a fixed place:
//   category 0  negative NaNs (larger pattern first)
//   category 1  -infinity
//   category 2  numbers, as doubles (+0.0 and -0.0 equal)
//   category 3  +infinity
//   category 4  positive NaNs, special grades among them (smaller pattern first)
// The display order of grades (TCompareTypeNote) first maps special grades
// with ValeurPourTri: the first two count as zero, the third comes after
// every number.

#include <bit>
#include <cstdint>

#include "foundation/containers/Comparateurs.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// A grade: a double of its own type, so that sorted sets of grades keep
// their own order (the display order) apart from sets of plain doubles.
struct TypeNote {
    double Valeur = 0;

    constexpr TypeNote() = default;
    constexpr TypeNote(double AValeur) : Valeur(AValeur) {}
    constexpr operator double() const { return Valeur; }
};

namespace Type_Note {

inline constexpr TypeNote NoteSpeciale1 = std::bit_cast<double>(std::uint64_t{0x7FF8000000000010});
inline constexpr TypeNote NoteSpeciale2 = std::bit_cast<double>(std::uint64_t{0x7FF8000000000011});
inline constexpr TypeNote NoteSpeciale3 = std::bit_cast<double>(std::uint64_t{0x7FF8000000000012});
// The value that is not given: a negative NaN known by its bit pattern
// alone (other NaNs are not it), so it is tested with EstNoteIndefinie,
// never with ==.
inline constexpr TypeNote NoteIndefinie = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
constexpr bool EstNoteIndefinie(double AValeur) {
    return std::bit_cast<std::uint64_t>(AValeur) ==
           std::bit_cast<std::uint64_t>(NoteIndefinie.Valeur);
}

// 0..4, see above.
int CategorieNote(TypeNote ANote);
// The total order on raw values: -1, 0 or 1.
int ComparerNotesBrutes(TypeNote A, TypeNote B);
bool NotesEgales(TypeNote A, TypeNote B);
// True for zeros and finite values.
bool EstValeurNumerique(TypeNote ANote);
// NoteSpeciale1 and NoteSpeciale2 -> -0.0, NoteSpeciale3 -> +infinity, any
// other value unchanged.
TypeNote ValeurPourTri(TypeNote ANote);

}  // namespace Type_Note

// A comparer of grades, as sorted collections of grades take it.
class IComparerNote : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6C1F4A2E-93D7-4B8E-A5C0-2E7B94D1F356}");
    // Negative when A sorts before B, 0 when equal, positive after.
    virtual int Compare(TypeNote A, TypeNote B) = 0;
};

// The display order of grades: the raw order of their ValeurPourTri.
class TCompareTypeNote : public Implements<TObjetInterfacable, IComparerNote> {
public:
    using Implements::Implements;

    // AResultat := -1, 0 or 1; True when it is not 0.
    static bool ComparerNotes(TypeNote A, TypeNote B, int& AResultat);
    int Compare(TypeNote A, TypeNote B) override;
};

// Lists and sorted sets of grades are in the display order from the start
// (which counts as their comparer's one reassignment).
template <>
struct TComparaisonInitiale<TypeNote> {
    static constexpr bool Reaffectee = true;
    static int Comparer(const TypeNote& A, const TypeNote& B) {
        int r;
        TCompareTypeNote::ComparerNotes(A, B, r);
        return r;
    }
};

}  // namespace vx
