#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

// The service thread's side of a lent channel: reads what is there and
// serves the results until AFini answers True (at most 5 s).
// Lends the channel to the test's thread; the thread may be in a turn of
// its own (or preempted in one) for a while, and keeps the channel then.
plateforme::THandle Emprunter(TThreadCommunication& AThread, TCanal ACanal) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    plateforme::THandle handle = plateforme::INVALID_HANDLE_VALUE;
    while (!AThread.EmprunterCanal(ACanal, handle) && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return handle;
}

template <class Fini>
bool LireEmprunteJusqua(TThreadCommunication& AThread, TCanal ACanal, int AHandle,
                        IAbonneSequenceurCommunication* AAbonne, Fini AFini) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < fin) {
        const bool ouvert = AThread.LireCanalEmprunte(ACanal, false);
        Distribuer(AThread, AAbonne);
        if (AFini()) return true;
        if (!ouvert) return false;
        pollfd p{AHandle, POLLIN, 0};
        ::poll(&p, 1, 10);
    }
    return false;
}

TEST_F(ThreadCommunication, UnCanalPreteEstLuParLeThreadDuServiceJusquAEtreRendu) {
    FThread->Start();
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return CanalNous() != kAucunCanal; });
    plateforme::THandle handle = Emprunter(*FThread, CanalNous());
    ASSERT_NE(handle, plateforme::INVALID_HANDLE_VALUE);
    const Octets m1 = Motif(300, 1), m2 = Motif(40000, 2);
    const Octets t1 = TrameDe(m1), t2 = TrameDe(m2);
    // The first message and half of the second come while the channel is lent.
    Octets debut = t1;
    debut.insert(debut.end(), t2.begin(), t2.begin() + t2.size() / 2);
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), debut));
    ASSERT_TRUE(LireEmprunteJusqua(*FThread, CanalNous(), static_cast<int>(handle), FAbonne.get(),
                                   [&] { return FAbonne->Messages.size() == 1; }));
    EXPECT_EQ(FAbonne->Messages[0], m1);
    // Given back with half a message: the thread reads the rest and hands it whole.
    FThread->RendreCanal(CanalNous());
    ASSERT_TRUE(EcrireTout(FPaire.Pair.Valeur(), Octets(t2.begin() + t2.size() / 2, t2.end())));
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return FAbonne->Messages.size() == 2; });
    ASSERT_EQ(FAbonne->Messages.size(), 2u);
    EXPECT_EQ(FAbonne->Messages[1], m2);
    // Lent again, the end of the stream closes the channel from the service thread.
    handle = Emprunter(*FThread, CanalNous());
    ASSERT_NE(handle, plateforme::INVALID_HANDLE_VALUE);
    FermerEcriture(FPaire.Pair.Valeur());
    EXPECT_FALSE(LireEmprunteJusqua(*FThread, CanalNous(), static_cast<int>(handle), FAbonne.get(),
                                    [] { return false; }));
    EXPECT_TRUE(AVu("fermeture " + Canal()));
    // With no channel left, the thread's loop ends.
    FThread->WaitFor();
    EXPECT_EQ(FThread->GetExceptionNonGeree(false, false), nullptr);
}

TEST_F(ThreadCommunication, UnEnvoiDuThreadDuServicePasseApresLesDemandesEnAttente) {
    FThread->Start();
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return CanalNous() != kAucunCanal; });
    // A request waits: the send made on the service thread goes behind it.
    FThread->DemanderEnvoiDonnees(CanalNous(), Motif(100, 1), 1);
    FThread->EnvoyerDonnees(CanalNous(), Motif(200, 2), 2, false);
    for (int i = 1; i <= 2; ++i) {
        Octets trame;
        ASSERT_TRUE(LireExactement(FPaire.Pair.Valeur(), trame, 100 * i + kTailleEnTeteMessage));
        EXPECT_EQ(trame, TrameDe(Motif(100 * i, i))) << i;
    }
    ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return AVu("envoi " + Canal() + " 2"); });
    // Nothing waits: the send leaves from here, and its notice, queued while
    // the service delivers, wakes nobody (the thread may still be finishing
    // a turn: then it hands the send over, and the next one is tried).
    bool direct = false;
    for (int essai = 3; essai < 100 && !direct; ++essai) {
        const int reveils = FReveil->Reveils();
        FThread->EnvoyerDonnees(CanalNous(), Motif(300, 3), essai, true);
        Octets trame;
        ASSERT_TRUE(LireExactement(FPaire.Pair.Valeur(), trame, 300 + kTailleEnTeteMessage));
        EXPECT_EQ(trame, TrameDe(Motif(300, 3)));
        direct = FThread->ResultatsSansReveil();
        const std::string envoi = "envoi " + Canal() + " " + std::to_string(essai);
        if (direct) {
            EXPECT_EQ(FReveil->Reveils(), reveils);
            Distribuer(*FThread, FAbonne.get());
            EXPECT_EQ(FAbonne->Evenements.back(), envoi);
            EXPECT_FALSE(FThread->ResultatsSansReveil());
        } else {
            ServirJusqua(*FThread, *FReveil, FAbonne.get(), [&] { return AVu(envoi); });
        }
    }
    EXPECT_TRUE(direct);
}

}  // namespace
}  // namespace vx
