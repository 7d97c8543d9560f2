/*
 * Checks the raw block allocator: element size, growth of the blocks, alignment, recycling and
 * clearing. The tests walk the chain of blocks from the newest back to the first and compare its
 * sizes with the expected series. An element given back goes to a recycling list that is served
 * before fresh places, and clearing drops both the blocks and that list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "foundation/containers/AllocateurParBloc.h"

namespace vx {
namespace {

// Block sizes from the most recent to the first.
std::vector<std::int32_t> TaillesBlocs(const TAllocateurParBloc& AAllocateur) {
    std::vector<std::int32_t> tailles;
    for (const TypeBlocMemoire* b = AAllocateur.DernierBloc(); b; b = b->BlocPrecedent)
        tailles.push_back(b->NbElems);
    return tailles;
}

TEST(AllocateurParBloc, TailleElementArrondieAuMultipleDe8) {
    struct Cas {
        std::int32_t demandee, attendue;
    };
    // Sizes go up to the next multiple of 8, and a request of 0 still takes 8 bytes.
    for (Cas cas : {Cas{20, 24}, Cas{24, 24}, Cas{25, 32}, Cas{1, 8}, Cas{0, 8}, Cas{56, 56}}) {
        TAllocateurParBloc a(cas.demandee, 4);
        EXPECT_EQ(a.TailleElement(), cas.attendue) << "demandée " << cas.demandee;
    }
}

TEST(AllocateurParBloc, LesBlocsGrandissentDeLaMoitiePlusUn) {
    TAllocateurParBloc a(20, 16);
    EXPECT_EQ(a.DernierBloc(), nullptr);  // no block before the first element
    for (int i = 0; i < 16; ++i) a.AllouerElement();
    EXPECT_EQ(TaillesBlocs(a), (std::vector<std::int32_t>{16}));
    // Half of 16 plus one is 9, hence 25.
    EXPECT_EQ(a.NbElementsProchaineAlloc(), 25);

    a.AllouerElement();  // the 17th opens a block of 25
    EXPECT_EQ(TaillesBlocs(a), (std::vector<std::int32_t>{25, 16}));

    // Goes on to 80 elements. The first three blocks hold 16 + 25 + 38 = 79, so the 80th opens the
    // fourth, of 38 + 19 + 1 = 58.
    for (int i = 17; i < 16 + 25 + 38 + 1; ++i) a.AllouerElement();
    EXPECT_EQ(TaillesBlocs(a), (std::vector<std::int32_t>{58, 38, 25, 16}));
    EXPECT_EQ(a.NbElemsAlloues(), 16 + 25 + 38 + 1);

    TAllocateurParBloc journal(16, 3);
    // The halves are rounded down: 3 + 1 + 1 = 5, 5 + 2 + 1 = 8, 8 + 4 + 1 = 13, 13 + 6 + 1 = 20.
    // The 30th element opens the last block.
    for (int i = 0; i < 3 + 5 + 8 + 13 + 1; ++i) journal.AllouerElement();
    EXPECT_EQ(TaillesBlocs(journal), (std::vector<std::int32_t>{20, 13, 8, 5, 3}));
}

TEST(AllocateurParBloc, ElementsDistinctsAlignesEtUtilisablesEntierement) {
    TAllocateurParBloc a(20, 4);
    std::vector<std::uint8_t*> elements;
    // Blocks of 4, 7, 11 and 17 hold 39 elements, so the 40th lies in a fifth block and the checks
    // cross several block borders.
    for (int i = 0; i < 40; ++i) {
        auto* e = static_cast<std::uint8_t*>(a.AllouerElement());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e) % 8, 0u);
        // Fills the rounded 24 bytes, not just the 20 asked for, so an overlap in the padding
        // would show too.
        std::memset(e, i, a.TailleElement());
        elements.push_back(e);
    }
    // Filling each element whole left every other untouched.
    for (int i = 0; i < 40; ++i)
        for (int o = 0; o < a.TailleElement(); ++o) ASSERT_EQ(elements[i][o], i) << i << ":" << o;
    // Inside a block, elements follow each other at the element size.
    EXPECT_EQ(elements[1] - elements[0], a.TailleElement());
    const TypeBlocMemoire* premier = a.DernierBloc();
    while (premier->BlocPrecedent) premier = premier->BlocPrecedent;
    EXPECT_EQ(premier->Adresse, elements[0]);
    // The elements start 24 bytes after the block's header, a multiple of 8 that keeps them
    // aligned.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(premier->Adresse) -
                  reinterpret_cast<const std::uint8_t*>(premier),
              24);
}

TEST(AllocateurParBloc, LeDernierRenduEstLePremierRepris) {
    TAllocateurParBloc a(16, 16);
    void* e1 = a.AllouerElement();
    void* e2 = a.AllouerElement();
    void* e3 = a.AllouerElement();
    // e2 goes back first and e1 last, so e1 must come out first.
    a.LibererElement(e2);
    a.LibererElement(e1);
    EXPECT_EQ(a.NbElemsAlloues(), 1);
    EXPECT_EQ(a.AllouerElement(), e1);
    EXPECT_EQ(a.AllouerElement(), e2);
    // The recycling list is empty again, so this element must be a fresh place.
    void* e4 = a.AllouerElement();
    EXPECT_NE(e4, e1);
    EXPECT_NE(e4, e2);
    EXPECT_NE(e4, e3);
    EXPECT_EQ(a.NbElemsAlloues(), 4);
    a.LibererElement(nullptr);  // ignored
    EXPECT_EQ(a.NbElemsAlloues(), 4);
}

TEST(AllocateurParBloc, ClearRedemarreALaTailleDuPremierBloc) {
    TAllocateurParBloc a(8, 16);
    for (int i = 0; i < 100; ++i) a.AllouerElement();
    // Leaves one element in the recycling list, so that Clear has something to forget. If the list
    // survived, the next request would be served from a released block and no new block would
    // appear.
    void* rendu = a.AllouerElement();
    a.LibererElement(rendu);
    a.Clear();
    EXPECT_EQ(a.DernierBloc(), nullptr);
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    EXPECT_EQ(a.NbElementsProchaineAlloc(), 16);
    // The recycling list went with the blocks.
    a.AllouerElement();
    EXPECT_EQ(TaillesBlocs(a), (std::vector<std::int32_t>{16}));
    EXPECT_EQ(a.NbElemsAlloues(), 1);
}

}  // namespace
}  // namespace vx
