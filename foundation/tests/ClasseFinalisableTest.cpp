#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/Instanciateur.h"

namespace vx {
namespace {

std::string gOrdre;

class TPremiere : public TClasseFinalisableDe<TPremiere> {
public:
    static void Finaliser() { gOrdre += "1"; }
};
class TSeconde : public TClasseFinalisableDe<TSeconde> {
public:
    static void Finaliser() { gOrdre += "2"; }
};
// Registers TPremiere while it is finalised.
class TInscritUneAutre : public TClasseFinalisableDe<TInscritUneAutre> {
public:
    static void Finaliser() {
        gOrdre += "I";
        TPremiere::InscrireFinalisation(cfFinalisationPrecoce);
    }
};
class TQuiEchoue : public TClasseFinalisableDe<TQuiEchoue> {
public:
    static void Finaliser() {
        gOrdre += "E";
        throw std::runtime_error("échec");
    }
};
// Registers itself again every time.
class TSansFin : public TClasseFinalisableDe<TSansFin> {
public:
    static inline int Appels = 0;
    static inline bool Arreter = false;
    static void Finaliser() {
        ++Appels;
        if (!Arreter) InscrireFinalisation(cfFinalisationThread);
    }
};

class ClasseFinalisable : public ::testing::Test {
protected:
    void SetUp() override {
        TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
        gOrdre.clear();
    }
};

TEST_F(ClasseFinalisable, DerniereInscriteFinaliseeEnPremier) {
    TPremiere::InscrireFinalisation(cfFinalisationPrecoce);
    TQuiEchoue::InscrireFinalisation(cfFinalisationPrecoce);
    TSeconde::InscrireFinalisation(cfFinalisationPrecoce);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    EXPECT_EQ(gOrdre, "2E1");  // a failing finaliser does not stop the drain
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce), 0u);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    EXPECT_EQ(gOrdre, "2E1");  // nothing is retried
}

TEST_F(ClasseFinalisable, ClasseInscriteEnCoursDeDrainageFinaliseeDansLeMeme) {
    TSeconde::InscrireFinalisation(cfFinalisationPrecoce);
    TInscritUneAutre::InscrireFinalisation(cfFinalisationPrecoce);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    EXPECT_EQ(gOrdre, "I12");
}

TEST_F(ClasseFinalisable, PrecoceDraineAussiLaListeDuThreadAppelant) {
    TPremiere::InscrireFinalisation(cfFinalisationThread);
    TSeconde::InscrireFinalisation(cfFinalisationPrecoce);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
    EXPECT_EQ(gOrdre, "21");
}

TEST_F(ClasseFinalisable, ReinscriptionSansFinArreteeApres101Tours) {
    TSansFin::Appels = 0;
    TSansFin::InscrireFinalisation(cfFinalisationThread);
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    EXPECT_EQ(TSansFin::Appels, 101);
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationThread), 1u);  // left in the list
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    EXPECT_EQ(TSansFin::Appels, 202);
    TSansFin::Arreter = true;
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationThread), 0u);
}

TEST_F(ClasseFinalisable, ListesDesThreadsSeparees) {
    TPremiere::InscrireFinalisation(cfFinalisationThread);
    std::size_t vuesAilleurs = 99;
    std::thread t([&] {
        vuesAilleurs = TClasseFinalisable::NombreInscrites(cfFinalisationThread);
        TSeconde::InscrireFinalisation(cfFinalisationThread);
        TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    });
    t.join();
    EXPECT_EQ(vuesAilleurs, 0u);
    EXPECT_EQ(gOrdre, "2");
    // A thread that ends without draining never runs its list.
    std::thread([] { TSeconde::InscrireFinalisation(cfFinalisationThread); }).join();
    EXPECT_EQ(gOrdre, "2");
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    EXPECT_EQ(gOrdre, "21");
}

class TInstanciateurVide : public TCustomInstanciateur {
public:
    TObject* Instancier() override { return nullptr; }
};

TEST(Instanciateur, InstancierInterface) {
    RefPtr<IInstanciateur> vide = Creer<TInstanciateurVide>();
    EXPECT_FALSE(vide->InstancierInterface());
    RefPtr<IInstanciateur> simple = Creer<TInstanciateurDe<TObjetInterfacable>>();
    RefPtr<IInterface> i = simple->InstancierInterface();
    ASSERT_TRUE(i);
    EXPECT_TRUE(Supports<IAvecConteneur>(i));
}

}  // namespace
}  // namespace vx
