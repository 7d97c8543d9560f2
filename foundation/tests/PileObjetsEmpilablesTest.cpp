/*
 * Checks a linked chain that gives its objects back in the order they entered. Pushed objects
 * belong to the chain until TryDepiler hands them to the caller, who must delete them. TParametre
 * counts destructions through a pointer to the test's counter, which shows who deleted what and
 * must outlive the objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/PileObjetsEmpilables.h"

namespace vx {
namespace {

class TParametre : public TObjetEmpilable {
public:
    TParametre(int ANumero, int* ADetruits) : Numero(ANumero), FDetruits(ADetruits) {}
    ~TParametre() override { ++*FDetruits; }
    int Numero;

private:
    int* FDetruits;
};

std::vector<int> Depiler(TPileObjetsEmpilables& APile) {
    std::vector<int> numeros;
    TObjetEmpilable* objet;
    while (APile.TryDepiler(objet)) {
        // An object that leaves the chain must no longer point to the next one, which is still
        // owned by the chain.
        EXPECT_EQ(objet->Suivant(), nullptr);
        // The cast is valid because the tests push TParametre objects and no other class.
        numeros.push_back(static_cast<TParametre*>(objet)->Numero);
        delete objet;
    }
    return numeros;
}

TEST(PileObjetsEmpilables, PremierEntrePremierSorti) {
    int detruits = 0;
    TPileObjetsEmpilables pile;
    EXPECT_TRUE(pile.EstVide());
    for (int i = 1; i <= 3; ++i) pile.Empiler(new TParametre(i, &detruits));
    pile.Empiler(nullptr);  // ignored
    EXPECT_FALSE(pile.EstVide());
    EXPECT_EQ(Depiler(pile), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(pile.EstVide());
    // The tail must be cleared along with the head, or the next push would link to an object
    // already deleted.
    EXPECT_EQ(pile.Dernier(), nullptr);
    // Usable again once emptied.
    pile.Empiler(new TParametre(4, &detruits));
    EXPECT_EQ(Depiler(pile), (std::vector<int>{4}));
    EXPECT_EQ(detruits, 4);
}

TEST(PileObjetsEmpilables, TryDepilerRefuseLaTeteDesignee) {
    int detruits = 0;
    TPileObjetsEmpilables pile;
    auto* premier = new TParametre(1, &detruits);
    auto* second = new TParametre(2, &detruits);
    pile.Empiler(premier);
    pile.Empiler(second);
    TObjetEmpilable* objet = nullptr;
    // The head is the object named, so the call fails, leaves the output untouched and moves
    // nothing.
    EXPECT_FALSE(pile.TryDepiler(objet, premier));
    EXPECT_EQ(objet, nullptr);
    EXPECT_EQ(pile.Premier(), premier);
    EXPECT_EQ(pile.Dernier(), second);
    // Another object named: the head comes out.
    EXPECT_TRUE(pile.TryDepiler(objet, second));
    EXPECT_EQ(objet, premier);
    delete objet;
    EXPECT_EQ(Depiler(pile), (std::vector<int>{2}));
}

TEST(PileObjetsEmpilables, TransfererDepuis) {
    int detruits = 0;
    TPileObjetsEmpilables vide, source;
    auto* a = new TParametre(1, &detruits);
    auto* b = new TParametre(2, &detruits);
    source.Empiler(a);
    source.Empiler(b);
    vide.TransfererDepuis(source);
    EXPECT_EQ(vide.Premier(), a);
    EXPECT_EQ(vide.Dernier(), b);
    EXPECT_TRUE(source.EstVide());
    EXPECT_EQ(source.Dernier(), nullptr);

    TPileObjetsEmpilables autre;
    autre.Empiler(new TParametre(3, &detruits));
    autre.Empiler(new TParametre(4, &detruits));
    // Here the receiving chain already holds 1 and 2, so 3 and 4 are joined after its tail.
    vide.TransfererDepuis(autre);
    vide.TransfererDepuis(source);  // empty source: nothing
    EXPECT_EQ(Depiler(vide), (std::vector<int>{1, 2, 3, 4}));
}

TEST(PileObjetsEmpilables, ViderEtDestruction) {
    int detruits = 0;
    std::vector<TParametre*> gardes;
    {
        TPileObjetsEmpilables pile;
        for (int i = 0; i < 3; ++i) {
            gardes.push_back(new TParametre(i, &detruits));
            pile.Empiler(gardes.back());
        }
        // The count stays at 0, and the pointers kept in gardes are the only way left to delete
        // these objects.
        pile.Vider(false);  // the objects are left alone
        EXPECT_TRUE(pile.EstVide());
        EXPECT_EQ(detruits, 0);

        for (int i = 0; i < 2; ++i) pile.Empiler(new TParametre(i, &detruits));
        pile.Vider(true);
        EXPECT_EQ(detruits, 2);
        EXPECT_TRUE(pile.EstVide());

        for (int i = 0; i < 3; ++i) pile.Empiler(new TParametre(i, &detruits));
    }  // destroying a non-empty chain destroys its objects
    // Two from Vider(true) and three from the destructor; the three in gardes are deleted after
    // this check.
    EXPECT_EQ(detruits, 5);
    for (TParametre* p : gardes) delete p;
}

}  // namespace
}  // namespace vx
