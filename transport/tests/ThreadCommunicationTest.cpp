#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/Exception.h"
#include "transport/canaux/ThreadCommunication.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/tests/SupportCanaux.h"

namespace vx {
namespace {

using namespace tests;
using Lignes = std::vector<std::string>;

class ThreadCommunication : public ::testing::Test {
protected:
    void SetUp() override {
        FPaire = CreerPaire();
        ASSERT_GE(FPaire.Nous, 0);
        FPointDAttache = Creer<TPointDAttacheDonne>(std::vector<int>{FPaire.Nous});
        FAbonne = Creer<TAbonneEnregistreur>();
        FReveil = Creer<TReveilService>();
        FThread = std::make_unique<TThreadCommunication>(
            RefPtr<IReveilThread>(FReveil),
            RefPtr<IPointDAttacheCanauxCommunication>(FPointDAttache), true);
    }
    void TearDown() override {
        if (FThread && FThread->Started()) {
            FThread->DemanderArret(true);
            FThread->WaitFor();
        }
        FThread.reset();
        FPaire.Pair.Reinitialiser();
    }
    bool AVu(const std::string& ALigne) const {
        return std::find(FAbonne->Evenements.begin(), FAbonne->Evenements.end(), ALigne) !=
               FAbonne->Evenements.end();
    }
    // The identity the channel was given (known once it is open).
    std::string Canal() const { return std::to_string(CanalNous()); }
    TCanal CanalNous() const { return FAbonne->DernierOuvert; }

    PaireSockets FPaire;
    RefPtr<TPointDAttacheDonne> FPointDAttache;
    RefPtr<TAbonneEnregistreur> FAbonne;
    RefPtr<TReveilService> FReveil;
    std::unique_ptr<TThreadCommunication> FThread;
};

TEST_F(ThreadCommunication, DixEnvoisDemandesDeSuiteArriventDansLOrdre) {
    FThread->Start();
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return CanalNous() != kAucunCanal; });
    ASSERT_TRUE(AVu("ouverture " + Canal() + " canal"));
    for (int i = 1; i <= 10; ++i) FThread->DemanderEnvoiDonnees(CanalNous(), Motif(100 * i, i), i);
    for (int i = 1; i <= 10; ++i) {
        Octets trame;
        ASSERT_TRUE(LireExactement(FPaire.Pair.Valeur(), trame, 100 * i + kTailleEnTeteMessage));
        EXPECT_EQ(Octets(trame.begin() + 16, trame.end()), Motif(100 * i, i)) << i;
    }
    ServirJusqua(*FThread, *FReveil, FAbonne.get(),
                 [&] { return AVu("envoi " + Canal() + " 10"); });
    Lignes envois;
    for (const std::string& e : FAbonne->Evenements)
        if (e.rfind("envoi", 0) == 0) envois.push_back(e);
    Lignes attendus;
    for (int i = 1; i <= 10; ++i) attendus.push_back("envoi " + Canal() + " " + std::to_string(i));
    EXPECT_EQ(envois, attendus);
    FThread->DemanderArret(true);
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [] { return false; });
    EXPECT_EQ(FAbonne->Evenements.back(), "fermeture " + Canal());
    EXPECT_EQ(FThread->GetExceptionNonGeree(false, false), nullptr);
}

TEST_F(ThreadCommunication, UneRafaleDeResultatsNeReveilleLeServiceQuUneFois) {
    Octets flux;
    for (int i = 0; i < 5; ++i) {
        Octets t = Motif(50 + i, i);
        EncapsulerMessage(t);
        flux.insert(flux.end(), t.begin(), t.end());
    }
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), flux));
    FermerEcriture(FPaire.Pair.Valeur());
    FThread->Start();
    // Nothing is taken while the thread runs: every result after the first
    // finds the queue not empty.
    FThread->WaitFor();
    EXPECT_EQ(FReveil->Reveils(), 1);
    Distribuer(*FThread, FAbonne.get());
    Lignes attendus = {"init", "ouverture " + Canal() + " canal"};
    for (int i = 0; i < 5; ++i)
        attendus.push_back("reception " + Canal() + " " + std::to_string(50 + i));
    attendus.push_back("fermeture " + Canal());
    EXPECT_EQ(FAbonne->Evenements, attendus);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(FAbonne->Messages[i], Motif(50 + i, i));
}

TEST_F(ThreadCommunication, LesDemandesVenuesTropTardSontAnnuleesSelonLeurGenre) {
    FermerEcriture(FPaire.Pair.Valeur());
    FThread->Start();
    FThread->WaitFor();
    Distribuer(*FThread, FAbonne.get());
    FAbonne->Evenements.clear();
    auto parametre = RefPtr<IInterface>(Creer<TAbonneEnregistreur>()->CommeInterface());
    FThread->DemanderEnvoiDonnees(CanalNous(), Motif(10, 1), 7);
    FThread->DemanderEnvoiDonnees(CanalNous(), Motif(10, 2), 0);
    FThread->DemanderDiffusionParametre(CanalNous(), parametre);
    FThread->DemanderFermetureCanal(CanalNous(), u"raison");
    FThread->DemanderArret(false);
    FThread->AnnulerParamDeService(FAbonne.get());
    EXPECT_EQ(FAbonne->Evenements,
              (Lignes{"erreur " + Canal() + " La communication a dû être interrompue.",
                      "diffusion " + Canal() + " objet"}));
    // Nothing is left to cancel a second time.
    FThread->AnnulerParamDeService(FAbonne.get());
    EXPECT_EQ(FAbonne->Evenements.size(), 2u);
}

TEST_F(ThreadCommunication, UnSecondThreadSurLeMemePointDAttacheEstRefuse) {
    try {
        TThreadCommunication second(RefPtr<IReveilThread>(FReveil),
                                    RefPtr<IPointDAttacheCanauxCommunication>(FPointDAttache),
                                    true);
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            u"Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
    }
    EXPECT_TRUE(FPointDAttache->GetVerrouille());
}

TEST_F(ThreadCommunication, UnEchecDInitialisationTermineLeThreadAvecSonErreur) {
    FPointDAttache->CodeInitialisation = 2;
    FThread->Start();
    FThread->WaitFor();
    Distribuer(*FThread, FAbonne.get());
    EXPECT_EQ(FAbonne->Evenements, (Lignes{"erreur - Communication impossible (0x00000002) : Le "
                                           "fichier spécifié est introuvable"}));
}

TEST_F(ThreadCommunication, UneExceptionDansLaBoucleEstDiteAuServiceEtGardeeParLeThread) {
    FPointDAttache->LeverALaDescription = true;
    FThread->Start();
    FThread->WaitFor();
    Distribuer(*FThread, FAbonne.get());
    EXPECT_EQ(FAbonne->Evenements.back(),
              "erreur - La communication s'est arrêtée sur une erreur : Description impossible");
    EXPECT_NE(FThread->GetExceptionNonGeree(false, false), nullptr);
}

}  // namespace
}  // namespace vx
