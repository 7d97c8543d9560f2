#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "SuiteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"

namespace vx {
namespace suiteboucle {

// The loop of programs without windows against the behaviour every loop owes.
INSTANTIATE_TYPED_TEST_SUITE_P(Autonome, SuiteBouclePrincipale,
                               ::testing::Types<TBouclePrincipaleAutonome>);
INSTANTIATE_TYPED_TEST_SUITE_P(Autonome, SuiteMinuteriesBoucle,
                               ::testing::Types<TBouclePrincipaleAutonome>);

}  // namespace suiteboucle

namespace {

using suiteboucle::Condition;

// Records the sleep limit of each turn, and lets the test act in a turn.
class TBoucleEnregistreuse : public Implements<TObjetInterfacable, IBouclePrincipale> {
public:
    void TraiterUnTour(IConditionFinDAttente*, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
        if (Action) {
            auto action = std::exchange(Action, nullptr);
            action();
        }
    }
    void Executer(IConditionFinDAttente*) override {}
    void Terminer() override { Termine = true; }
    bool EstTermine() override { return Termine; }
    void Reveiller() override {}
    void Poster(std::function<void()>) override {}
    void* DesactiverFenetres() override { return &Delais; }
    void ReactiverFenetres(void* AFenetres) override { Reactivees = AFenetres; }

    std::vector<std::uint64_t> Delais;
    std::function<void()> Action;
    bool Termine = false;
    void* Reactivees = nullptr;
};

// Waits for ATours turns of its loop, running AAction in the first.
void AttendreTours(IAttente* AAttente, std::uint64_t ADelai, int ATours,
                   std::function<void()> AAction, TBoucleEnregistreuse& ABoucle) {
    ABoucle.Action = std::move(AAction);
    int demandes = 0;
    auto condition = Condition([&](bool, bool) { return demandes++ >= ATours; });
    AAttente->Attendre(condition.get(), ADelai);
}

TEST(AttenteBouclePrincipale, UneAttenteImbriqueeNePeutQueRaccourcirLaPeriode) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    auto imbriquee = [&](std::uint64_t ADelai) {
        return [&, ADelai] { AttendreTours(attente.get(), ADelai, 1, nullptr, *boucle); };
    };
    // Outer wait of 100 ms: nested waits of 50, 200 and 0 ms in turn.
    AttendreTours(attente.get(), 100, 2, imbriquee(50), *boucle);
    AttendreTours(attente.get(), 100, 2, imbriquee(200), *boucle);
    AttendreTours(attente.get(), 100, 2, imbriquee(0), *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{100, 50, 100,   //
                                                          100, 100, 100,  //
                                                          100, 100, 100}));
    // Without a wait around, a wait without delay sleeps without limit.
    boucle->Delais.clear();
    AttendreTours(attente.get(), 0, 1, nullptr, *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{0}));
}

TEST(AttenteBouclePrincipale, UneBoucleQuiSeTermineNeBornePlusLesSommeils) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    boucle->Terminer();
    AttendreTours(attente.get(), 100, 1, nullptr, *boucle);
    EXPECT_EQ(boucle->Delais, (std::vector<std::uint64_t>{0}));
}

TEST(AttenteBouclePrincipale, LesFenetresPassentParLaBoucle) {
    RefPtr<TBoucleEnregistreuse> boucle(Creer<TBoucleEnregistreuse>());
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    void* liste = attente->DesactiverFenetres();
    EXPECT_EQ(liste, &boucle->Delais);
    attente->ReactiverFenetres(liste);
    EXPECT_EQ(boucle->Reactivees, liste);
}

}  // namespace
}  // namespace vx
