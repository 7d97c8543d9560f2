#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/I_Attente.h"
#include "testing/PairsBruts.h"
#include "testing/TickCountManuel.h"

namespace vx {
namespace {

// Keeps the turns from sleeping: the idle moment always asks for another.
class TToujoursEncore : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    bool AttenteTerminee(bool, bool) override { return true; }
};

class BouclePrincipaleMinuteriesTest : public ::testing::Test {
protected:
    void Tour() { FBoucle->TraiterUnTour(FEncore.get(), 0); }

    tests::TTickCountManuel FTicks;
    RefPtr<TBouclePrincipaleAutonome> FBoucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<IConditionFinDAttente> FEncore{Creer<TToujoursEncore>()};
};

TEST_F(BouclePrincipaleMinuteriesTest,
       UneMinuterieSeDeclencheAChaqueIntervallePasseTantQuElleEstActive) {
    int declenchements = 0;
    auto minuterie = FBoucle->CreerMinuterie(100, [&] { ++declenchements; });
    EXPECT_FALSE(minuterie->GetActive());
    FTicks.Avancer(1000);
    Tour();
    EXPECT_EQ(declenchements, 0) << "off when made";

    minuterie->SetActive(true);
    FTicks.Avancer(99);
    Tour();
    EXPECT_EQ(declenchements, 0);
    FTicks.Avancer(1);
    Tour();
    EXPECT_EQ(declenchements, 1);
    Tour();
    EXPECT_EQ(declenchements, 1) << "a new interval starts when it fires";
    FTicks.Avancer(100);
    Tour();
    EXPECT_EQ(declenchements, 2);

    // A new interval also restarts the count.
    FTicks.Avancer(50);
    minuterie->SetIntervalle(200);
    FTicks.Avancer(150);
    Tour();
    EXPECT_EQ(declenchements, 2);
    FTicks.Avancer(50);
    Tour();
    EXPECT_EQ(declenchements, 3);

    minuterie->SetActive(false);
    FTicks.Avancer(1000);
    Tour();
    EXPECT_EQ(declenchements, 3);
    minuterie->SetIntervalle(0);
    minuterie->SetActive(true);
    FTicks.Avancer(1000);
    Tour();
    EXPECT_EQ(declenchements, 3) << "an interval of 0 never fires";
}

TEST_F(BouclePrincipaleMinuteriesTest, UnTourNeDeclencheQuUneMinuterieLaPlusEnRetardDAbord) {
    std::vector<int> ordre;
    auto lente = FBoucle->CreerMinuterie(300, [&] { ordre.push_back(300); });
    auto rapide = FBoucle->CreerMinuterie(100, [&] { ordre.push_back(100); });
    lente->SetActive(true);
    rapide->SetActive(true);
    FTicks.Avancer(300);
    Tour();
    EXPECT_EQ(ordre, std::vector<int>{100});
    Tour();
    EXPECT_EQ(ordre, (std::vector<int>{100, 300}));
    // A timer released is gone from the loop, even from its own handler.
    RefPtr<IMinuterie> elleMeme;
    elleMeme = FBoucle->CreerMinuterie(10, [&] {
        elleMeme = nullptr;
        ordre.push_back(10);
    });
    elleMeme->SetActive(true);
    lente = nullptr;
    rapide = nullptr;
    FTicks.Avancer(1000);
    Tour();
    Tour();
    EXPECT_EQ(ordre, (std::vector<int>{100, 300, 10}));
}

TEST_F(BouclePrincipaleMinuteriesTest,
       UnDescripteurLisibleEstServiDansUnTourJusquACeQuIlSoitRetire) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    const int nous = paire.Nous.Valeur();
    int lectures = 0;
    FBoucle->Surveiller(nous, [&] {
        Octets octet;
        ASSERT_TRUE(tests::LireExactement(nous, octet, 1));
        ++lectures;
    });
    Tour();
    EXPECT_EQ(lectures, 0) << "nothing to read";
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), Octets{1, 2}));
    Tour();
    Tour();
    Tour();
    EXPECT_EQ(lectures, 2);

    // Watching again replaces the handler; once removed, nothing is called.
    int autre = 0;
    FBoucle->Surveiller(nous, [&] {
        ++autre;
        FBoucle->RetirerSurveillance(nous);
    });
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), Octets{3}));
    Tour();
    Tour();
    EXPECT_EQ(autre, 1);
    EXPECT_EQ(lectures, 2);
}

TEST_F(BouclePrincipaleMinuteriesTest, UnDescripteurDevenuLisibleReveilleLeSommeil) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    int lectures = 0;
    FBoucle->Surveiller(paire.Nous.Valeur(), [&] {
        Octets octet;
        tests::LireExactement(paire.Nous.Valeur(), octet, 1);
        ++lectures;
    });
    // Another thread writes: either the check of the next turn finds the
    // byte, or its sleep (without limit, no wake-up pending) must end on it.
    std::thread ecrivain([&] { tests::EcrireTout(paire.Pair.Valeur(), Octets{7}); });
    for (int tour = 0; tour < 2 && lectures == 0; ++tour) FBoucle->TraiterUnTour(nullptr, 0);
    ecrivain.join();
    EXPECT_EQ(lectures, 1);
}

TEST_F(BouclePrincipaleMinuteriesTest, UnDescripteurEnEcritureEstServiQuandIlADeLaPlace) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    const int nous = paire.Nous.Valeur();
    // Fill our send side until the system takes nothing more.
    const Octets bloc(4096, 1);
    std::size_t envoyes = 0;
    for (;;) {
        const ssize_t n = ::send(nous, bloc.data(), bloc.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) break;
        envoyes += static_cast<std::size_t>(n);
    }
    ASSERT_GT(envoyes, 0u);
    int lectures = 0;
    int ecritures = 0;
    FBoucle->Surveiller(nous, [&] { ++lectures; });
    FBoucle->SurveillerEcriture(nous, [&] { ++ecritures; });
    Tour();
    EXPECT_EQ(ecritures, 0) << "no room";
    // The peer drains what we sent, from another thread: the sleep of the
    // next turns must end on the room made.
    std::thread lecteur([&] {
        Octets lus;
        tests::LireExactement(paire.Pair.Valeur(), lus, envoyes);
    });
    for (int tour = 0; tour < 50 && ecritures == 0; ++tour) FBoucle->TraiterUnTour(nullptr, 0);
    lecteur.join();
    EXPECT_GE(ecritures, 1);
    EXPECT_EQ(lectures, 0);

    // The end of the connection reaches both handlers; once removed, the
    // write handler is not called any more.
    paire.Pair.Reinitialiser();
    FBoucle->RetirerSurveillanceEcriture(nous);
    const int avant = ecritures;
    Tour();
    Tour();
    EXPECT_EQ(ecritures, avant);
    EXPECT_GE(lectures, 1);
}

}  // namespace
}  // namespace vx
