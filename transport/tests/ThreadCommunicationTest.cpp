#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <set>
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
            // The result is delivered before the thread ends its turn: on a
            // loaded machine the next send would meet that turn again and
            // again. Leave it the time to finish, a little longer each try.
            std::this_thread::sleep_for(std::chrono::milliseconds(essai));
        }
    }
    EXPECT_TRUE(direct);
}

// Channels that open at their start (the end point has them ready) and end
// at their first read, while the service thread keeps sending: its sends
// run turns of their own, which complete what finished at its start while
// the loop polls. One channel stays for the whole round, so that such a
// turn leaves the loop something to wait for. Every channel is opened once
// and closed once, however the two threads shared the work.
TEST(ThreadCommunicationTourDirect,
     DesCanauxQuiVontEtViennentPendantLesEnvoisDuServiceLeFontUneFois) {
    constexpr int kRondes = 10;
    constexpr int kCanaux = 100;
    for (int ronde = 0; ronde < kRondes; ++ronde) {
        std::vector<int> nous;
        PaireSockets reste;
        for (int i = 0; i < kCanaux; ++i) {
            PaireSockets p = CreerPaire();
            ASSERT_GE(p.Nous, 0);
            nous.push_back(p.Nous);
            // The others' peer has gone already: they end on their first read.
            if (i == 0)
                reste = std::move(p);
            else
                p.Pair.Reinitialiser();
        }
        RefPtr<TPointDAttacheDonne> pointDAttache(Creer<TPointDAttacheDonne>(nous));
        RefPtr<TAbonneEnregistreur> abonne(Creer<TAbonneEnregistreur>());
        TThreadCommunication thread(RefPtr<IReveilThread>(Creer<TReveilService>()),
                                    RefPtr<IPointDAttacheCanauxCommunication>(pointDAttache), true);
        auto fermetures = [&] {
            return std::count_if(
                abonne->Evenements.begin(), abonne->Evenements.end(),
                [](const std::string& e) { return e.rfind("fermeture ", 0) == 0; });
        };
        thread.Start();
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool termine = false;
        while (!termine && std::chrono::steady_clock::now() < fin) {
            termine = thread.Finished();
            Distribuer(thread, abonne.get());
            // Every other channel has come and gone: the last one goes too.
            if (reste.Pair && fermetures() == kCanaux - 1) reste.Pair.Reinitialiser();
            // The send is made as soon as the loop lets its lock go (a
            // send that finds it taken is handed over instead, and the
            // requests it leaves keep the next sends off the lock too).
            for (int essai = 0; essai < 100000 && thread.EstCanalOuvert(kAucunCanal) < 0; ++essai) {
            }
            thread.EnvoyerDonnees(abonne->DernierOuvert, Motif(8, 1), 0, false);
        }
        ASSERT_TRUE(termine) << "ronde " << ronde;
        thread.WaitFor();
        Distribuer(thread, abonne.get());
        std::multiset<TCanal> ouverts, fermes;
        for (const std::string& e : abonne->Evenements) {
            if (e.rfind("ouverture ", 0) == 0) ouverts.insert(CanalDe(e));
            if (e.rfind("fermeture ", 0) == 0) fermes.insert(CanalDe(e));
        }
        ASSERT_EQ(ouverts.size(), static_cast<std::size_t>(kCanaux)) << "ronde " << ronde;
        EXPECT_EQ(std::set<TCanal>(ouverts.begin(), ouverts.end()).size(), ouverts.size());
        EXPECT_EQ(fermes, ouverts) << "ronde " << ronde;
        EXPECT_EQ(pointDAttache->Fermes.size(), static_cast<std::size_t>(kCanaux));
        EXPECT_EQ(thread.GetExceptionNonGeree(false, false), nullptr);
    }
}

}  // namespace
}  // namespace vx
