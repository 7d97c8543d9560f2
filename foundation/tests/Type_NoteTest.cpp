/*
 * Checks how grades are ordered, a grade being a double in which three particular NaN patterns
 * have a meaning of their own. Two orders are covered: a raw one that ranks every bit pattern, and
 * a display one that first replaces the special grades by ordinary values through ValeurPourTri.
 * Expected values are mostly compared as bit patterns, because a NaN never equals itself under ==.
 * The last test shows that a set of grades sorts by the display order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Exception.h"
#include "foundation/values/Type_Note.h"

namespace vx {
namespace {

using namespace Type_Note;

// Goes through the bits, since a numeric conversion from the integer would give a number of that
// size and could never yield a NaN.
TypeNote DeMotif(std::uint64_t AMotif) {
    return std::bit_cast<double>(AMotif);
}
// Unlike ==, the pattern tells -0.0 from 0.0 and one NaN from another.
std::uint64_t Motif(TypeNote ANote) {
    return std::bit_cast<std::uint64_t>(ANote);
}

constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(Type_Note, NotesSpecialesEtCategories) {
    EXPECT_EQ(Motif(NoteSpeciale1), 0x7FF8000000000010u);
    EXPECT_EQ(Motif(NoteSpeciale2), 0x7FF8000000000011u);
    EXPECT_EQ(Motif(NoteSpeciale3), 0x7FF8000000000012u);
    struct Cas {
        std::uint64_t Motif;
        int Categorie;
    };
    // The cases sit on the borders between categories: 0 is a NaN with the sign bit set, 1 is
    // -infinity, 2 any finite number, 3 +infinity, 4 a NaN without the sign bit.
    // 0x7FEFFFFFFFFFFFFF is the largest finite double, the next pattern is +infinity and the one
    // after it a NaN.
    const Cas cas[] = {
        {0xFFFFFFFFFFFFFFFF, 0}, {0xFFF0000000000001, 0}, {0xFFF0000000000000, 1},
        {0xFFEFFFFFFFFFFFFF, 2}, {0x8000000000000000, 2}, {0x0000000000000000, 2},
        {0x7FEFFFFFFFFFFFFF, 2}, {0x7FF0000000000000, 3}, {0x7FF0000000000001, 4},
        {0x7FF8000000000010, 4}, {0x7FFFFFFFFFFFFFFF, 4},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CategorieNote(DeMotif(c.Motif)), c.Categorie) << std::hex << c.Motif;
        // Only category 2 counts as numeric, so both infinities are left out along with the NaNs.
        EXPECT_EQ(EstValeurNumerique(DeMotif(c.Motif)), c.Categorie == 2) << std::hex << c.Motif;
    }
}

// Every pattern kind, in the order of the raw total order.
TEST(Type_Note, OrdreBrutTotal) {
    const std::vector<TypeNote> ordre = {
        DeMotif(0xFFFFFFFFFFFFFFFF),
        DeMotif(0xFFF8000000000000),
        DeMotif(0xFFF0000000000001),  // negative NaNs
        -Inf,
        -1e308,
        -1.0,
        DeMotif(0x8000000000000001),
        -0.0,
        0.0,
        DeMotif(0x0000000000000001),
        1.0,
        1e308,
        Inf,
        DeMotif(0x7FF0000000000001),
        DeMotif(0x7FF8000000000000),
        NoteSpeciale1,
        NoteSpeciale2,
        NoteSpeciale3,
        DeMotif(0x7FFFFFFFFFFFFFFF),
    };
    // Each value is compared with itself and with all those after it, in both directions, so the
    // table must stay in strictly rising order apart from the two zeros.
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        EXPECT_EQ(ComparerNotesBrutes(ordre[i], ordre[i]), 0) << i;
        EXPECT_TRUE(NotesEgales(ordre[i], ordre[i])) << i;
        for (std::size_t j = i + 1; j < ordre.size(); ++j) {
            // -0.0 and 0.0 are the one pair with different bits that compares equal.
            const bool zeros = ordre[i] == 0.0 && ordre[j] == 0.0;
            EXPECT_EQ(ComparerNotesBrutes(ordre[i], ordre[j]), zeros ? 0 : -1) << i << " " << j;
            EXPECT_EQ(ComparerNotesBrutes(ordre[j], ordre[i]), zeros ? 0 : 1) << j << " " << i;
            EXPECT_EQ(NotesEgales(ordre[i], ordre[j]), zeros) << i << " " << j;
        }
    }
}

TEST(Type_Note, ValeurPourTri) {
    // Compared as patterns because -0.0 == 0.0 would hide the sign.
    EXPECT_EQ(Motif(ValeurPourTri(NoteSpeciale1)), Motif(-0.0));
    EXPECT_EQ(Motif(ValeurPourTri(NoteSpeciale2)), Motif(-0.0));
    EXPECT_EQ(ValeurPourTri(NoteSpeciale3), Inf);
    // Only the three exact patterns are replaced. The plain NaN, the pattern just above the third
    // and the first one with its sign bit set come back unchanged.
    for (std::uint64_t m : {0x7FF8000000000000u, 0x7FF8000000000013u, 0xFFF8000000000010u})
        EXPECT_EQ(Motif(ValeurPourTri(DeMotif(m))), m) << std::hex << m;
    EXPECT_EQ(ValeurPourTri(12.5), 12.5);
}

TEST(Type_Note, CompareTypeNoteOrdreDAffichage) {
    RefPtr<IComparerNote> comparateur = Creer<TCompareTypeNote>();
    struct Cas {
        TypeNote A, B;
        int Attendu;
    };
    // The results follow from the replacement values: NoteSpeciale1 and NoteSpeciale2 stand at
    // zero, so they tie with 0.0 and with each other, while NoteSpeciale3 stands at +infinity,
    // above 20 and level with Inf.
    const Cas cas[] = {
        {NoteSpeciale1, 0.0, 0},
        {NoteSpeciale2, 0.5, -1},
        {NoteSpeciale3, 20.0, 1},
        {NoteSpeciale3, Inf, 0},
        {NoteSpeciale1, NoteSpeciale2, 0},
        {-1.0, NoteSpeciale1, -1},
        {DeMotif(0x7FF8000000000000), NoteSpeciale3, 1},  // another NaN stays after +infinity
    };
    for (const auto& c : cas) {
        EXPECT_EQ(comparateur->Compare(c.A, c.B), c.Attendu) << Motif(c.A) << " " << Motif(c.B);
        // 99 is no possible result, so a call that failed to write r would be noticed. The return
        // value only tells whether the two grades differ; r carries the direction.
        int r = 99;
        EXPECT_EQ(TCompareTypeNote::ComparerNotes(c.A, c.B, r), c.Attendu != 0);
        EXPECT_EQ(r, c.Attendu);
    }
}

TEST(Type_Note, TriDAffichage) {
    RefPtr<IComparerNote> comparateur = Creer<TCompareTypeNote>();
    std::vector<TypeNote> notes = {12.5, NoteSpeciale3, -1.0, NoteSpeciale1};
    std::sort(notes.begin(), notes.end(),
              [&](TypeNote a, TypeNote b) { return comparateur->Compare(a, b) < 0; });
    const std::vector<std::uint64_t> attendu = {Motif(-1.0), Motif(NoteSpeciale1), Motif(12.5),
                                                Motif(NoteSpeciale3)};
    // Equality on the grades themselves would fail for the special ones, which are NaNs, so the
    // patterns are collected first.
    std::vector<std::uint64_t> obtenu;
    obtenu.reserve(notes.size());
    for (TypeNote n : notes) obtenu.push_back(Motif(n));
    EXPECT_EQ(obtenu, attendu);
}

TEST(Type_Note, LeComparateurRepondParSonInterface) {
    // Starts from the class and asks for the interface, to show that the object can be found that
    // way and not only by a direct conversion.
    RefPtr<TCompareTypeNote> objet = Creer<TCompareTypeNote>();
    RefPtr<IComparerNote> i = Supports<IComparerNote>(objet.get()->CommeInterface());
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Compare(NoteSpeciale3, 20.0), 1);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(Type_Note, EnsembleDeNotesEnOrdreDAffichage) {
    using namespace Type_Note;
    TypeEnsemble<TypeNote> notes{12.5, NoteSpeciale3, -1.0, NoteSpeciale1, 0.0};
    std::vector<std::uint64_t> obtenu;
    for (TypeNote n : notes.Items()) obtenu.push_back(std::bit_cast<std::uint64_t>(n));
    // NoteSpeciale1 sorts as zero: equal to 0.0, so the set keeps the first met.
    const std::vector<std::uint64_t> attendu = {std::bit_cast<std::uint64_t>(-1.0),
                                                std::bit_cast<std::uint64_t>(12.5),
                                                std::bit_cast<std::uint64_t>(NoteSpeciale3.Valeur)};
    // Five values go in and four remain. The zero slot, obtenu[1], has no entry in attendu, which
    // is why the indexes below are shifted by one after the first.
    EXPECT_EQ(obtenu.size(), 4u);
    EXPECT_EQ(obtenu[0], attendu[0]);
    EXPECT_EQ(obtenu[2], attendu[1]);
    EXPECT_EQ(obtenu[3], attendu[2]);
    // Plain doubles keep their numeric order, apart from grades.
    TypeEnsemble<double> reels{12.5, -1.0, 0.0};
    EXPECT_EQ(reels.Items(), (std::vector<double>{-1.0, 0.0, 12.5}));
    // The grades' comparer is already in place: it cannot be replaced again.
    EXPECT_THROW(
        TypeEnsemble<TypeNote>::ReassignComparator(TComparerObjetsParRefs<TypeNote>::Default()),
        Exception);
}

}  // namespace
}  // namespace vx
