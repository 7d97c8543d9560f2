#include "foundation/values/Type_Note.h"

#include <limits>

namespace vx {

namespace Type_Note {

namespace {

constexpr std::uint64_t kMoinsInfini = 0xFFF0000000000000;
constexpr std::uint64_t kPlusInfini = 0x7FF0000000000000;

std::uint64_t Motif(TypeNote n) {
    return std::bit_cast<std::uint64_t>(n.Valeur);
}

}  // namespace

int CategorieNote(TypeNote ANote) {
    const std::uint64_t m = Motif(ANote);
    if (m > kMoinsInfini) return 0;
    if (m == kMoinsInfini) return 1;
    if (m == kPlusInfini) return 3;
    if (m > kPlusInfini && m < 0x8000000000000000) return 4;
    return 2;
}

int ComparerNotesBrutes(TypeNote A, TypeNote B) {
    const std::uint64_t ma = Motif(A), mb = Motif(B);
    if (ma == mb) return 0;
    const int ca = CategorieNote(A), cb = CategorieNote(B);
    if (ca != cb) return ca < cb ? -1 : 1;
    switch (ca) {
        case 2:
            return A < B ? -1 : A > B ? 1 : 0;
        case 4:
            return ma < mb ? -1 : 1;
        default:
            return ma < mb ? 1 : -1;  // category 0: larger patterns first
    }
}

bool NotesEgales(TypeNote A, TypeNote B) {
    return ComparerNotesBrutes(A, B) == 0;
}

bool EstValeurNumerique(TypeNote ANote) {
    return CategorieNote(ANote) == 2;
}

TypeNote ValeurPourTri(TypeNote ANote) {
    const std::uint64_t m = Motif(ANote);
    if (m == Motif(NoteSpeciale1) || m == Motif(NoteSpeciale2)) return -0.0;
    if (m == Motif(NoteSpeciale3)) return std::numeric_limits<double>::infinity();
    return ANote;
}

}  // namespace Type_Note

bool TCompareTypeNote::ComparerNotes(TypeNote A, TypeNote B, int& AResultat) {
    AResultat =
        Type_Note::ComparerNotesBrutes(Type_Note::ValeurPourTri(A), Type_Note::ValeurPourTri(B));
    return AResultat != 0;
}

int TCompareTypeNote::Compare(TypeNote A, TypeNote B) {
    int r;
    ComparerNotes(A, B, r);
    return r;
}

}  // namespace vx
