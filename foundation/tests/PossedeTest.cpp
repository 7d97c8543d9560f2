// The owner of an object that does not free itself: one destruction, at the
// owner's end, wherever the ownership went.

#include <gtest/gtest.h>

#include <utility>

#include "foundation/objects/Possede.h"

namespace vx {
namespace {

// Counts its destructions; frees itself on its last release only when asked.
class TSondePossedee : public TObjetInterfacable {
public:
    TSondePossedee(int* ADetruits, int AValeur)
        : TObjetInterfacable(false), FDetruits(ADetruits), Valeur(AValeur) {}
    ~TSondePossedee() override { ++*FDetruits; }

    int* FDetruits;
    int Valeur;
};

TEST(Possede, DetruitUneFoisALaFinDuPossesseur) {
    int detruits = 0;
    {
        const Possede<TSondePossedee> p = CreerPossede<TSondePossedee>(&detruits, 7);
        EXPECT_EQ(p->Valeur, 7);
        EXPECT_EQ(detruits, 0);
    }
    EXPECT_EQ(detruits, 1);
}

TEST(Possede, LaPossessionPasseDUnPossesseurALAutre) {
    int detruits = 0;
    Possede<TSondePossedee> cible;
    {
        Possede<TSondePossedee> source = CreerPossede<TSondePossedee>(&detruits, 1);
        TSondePossedee* objet = source.get();
        cible = std::move(source);
        EXPECT_EQ(cible.get(), objet);
    }
    EXPECT_EQ(detruits, 0);  // the moved-from owner destroyed nothing
    cible.reset();
    EXPECT_EQ(detruits, 1);
    cible.reset();
    EXPECT_EQ(detruits, 1);
}

TEST(Possede, ReleaseRendLObjetSansLeDetruire) {
    int detruits = 0;
    TSondePossedee* objet = nullptr;
    {
        Possede<TSondePossedee> p = CreerPossede<TSondePossedee>(&detruits, 3);
        objet = p.release();
    }
    EXPECT_EQ(detruits, 0);
    objet->Detruire();
    EXPECT_EQ(detruits, 1);
}

}  // namespace
}  // namespace vx
