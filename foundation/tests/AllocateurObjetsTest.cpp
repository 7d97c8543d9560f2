/*
 * Checks the typed object allocator: the room each element takes, which objects it destroys, and
 * the state of a recycled element. Destruction is observed from outside, through the count of a
 * shared pointer or a static counter, since the memory itself is gone once the blocks are
 * released. Element counts are chosen so that the last block is only partly used, which shows that
 * unused places are not destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/containers/AllocateurObjets.h"
#include "foundation/core/Types.h"

namespace vx {
namespace {

// An instance with managed fields and a plain one.
struct TFicheGeree {
    // Nom and Partage have destructors to run, which is what makes the allocator ask for cleanup
    // even when it is created with false.
    String Nom;
    std::shared_ptr<int> Partage;
    std::int32_t Valeur;
};

struct TFicheSimple {
    std::int32_t A;
    double B;
};

// Counts its destructions.
struct TSondeDestruction {
    // The counter is shared by the whole program, so a test sets it to zero before it starts.
    static inline int Detruites = 0;
    std::int32_t Numero = 0;
    ~TSondeDestruction() { ++Detruites; }
};

TEST(AllocateurObjets, PlaceDuProprietaireSeulementQuandIlFautDetruire) {
    TAllocateurRawObjects<TFicheSimple> simple(8, false);
    EXPECT_FALSE(simple.CleanupNecessaire());
    // Four bytes, four of padding and a double make 16; asking for destruction adds an 8-byte
    // slot.
    EXPECT_EQ(simple.TailleElement(), 16);  // no owner slot

    TAllocateurRawObjects<TFicheSimple> simpleDetruit(8, true);
    EXPECT_EQ(simpleDetruit.TailleElement(), 16 + 8);

    TAllocateurRawObjects<TFicheGeree> geree(8, false);
    EXPECT_TRUE(geree.CleanupNecessaire());
    EXPECT_EQ(geree.TailleElement(),
              static_cast<std::int32_t>((sizeof(TFicheGeree) + 7) / 8 * 8 + 8));
}

TEST(AllocateurObjets, ClearFinaliseLesChampsGeresDesObjetsVivants) {
    auto partage = std::make_shared<int>(7);
    {
        TAllocateurRawObjects<TFicheGeree> a(4, false);  // blocks of 4, 7, 11, ...
        std::vector<TFicheGeree*> objets;
        for (int i = 0; i < 20; ++i) {
            TFicheGeree* f = a.AllouerObjet();
            f->Nom = u"une chaîne assez longue pour quitter le tampon interne";
            f->Partage = partage;
            objets.push_back(f);
        }
        // The 20 objects fill blocks of 4 and 7 and take 9 places of the block of 11; one object
        // is given back in the second block and one in the third.
        a.DetruireObjet(objets[3]);
        a.DetruireObjet(objets[15]);
        // The local pointer counts for one, and each of the 18 remaining objects for one.
        EXPECT_EQ(partage.use_count(), 1 + 18);
        EXPECT_EQ(a.NbElemsAlloues(), 18);
        a.Clear();
        EXPECT_EQ(partage.use_count(), 1);
        EXPECT_EQ(a.NbElemsAlloues(), 0);
        EXPECT_EQ(a.DernierBloc(), nullptr);
    }
    EXPECT_EQ(partage.use_count(), 1);
}

TEST(AllocateurObjets, ChaqueObjetVivantDetruitUneSeuleFois) {
    TSondeDestruction::Detruites = 0;
    {
        TAllocateurRawObjects<TSondeDestruction> a(4, true);
        std::vector<TSondeDestruction*> objets;
        for (int i = 0; i < 30; ++i)
            objets.push_back(a.AllouerObjet());  // the last block is partly used
        for (int i : {0, 7, 29}) a.DetruireObjet(objets[i]);
        EXPECT_EQ(TSondeDestruction::Detruites, 3);
        // A recycled element is live again and must be destroyed too.
        a.AllouerObjet();
        // 30 made, 3 destroyed, 1 made again: 28 are live, and the end of the scope must destroy
        // exactly those.
        EXPECT_EQ(a.NbElemsAlloues(), 28);
    }  // the destructor clears
    EXPECT_EQ(TSondeDestruction::Detruites, 3 + 28);
}

TEST(AllocateurObjets, ObjetRecycleEstNeuf) {
    TAllocateurRawObjects<TFicheGeree> a(4, false);
    TFicheGeree* f = a.AllouerObjet();
    f->Nom = u"ancien";
    f->Valeur = 42;
    a.DetruireObjet(f);
    TFicheGeree* g = a.AllouerObjet();
    EXPECT_EQ(g, f);  // last given back, first reused
    EXPECT_TRUE(g->Nom.empty());
    // Valeur has no initializer of its own, so the zero comes from the allocator and not from the
    // 42 left in the place.
    EXPECT_EQ(g->Valeur, 0);
    EXPECT_EQ(g->Partage, nullptr);
}

}  // namespace
}  // namespace vx
