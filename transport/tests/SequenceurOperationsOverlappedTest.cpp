#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "foundation/core/Exception.h"
#include "platform/erreurs/CodesErreur.h"
#include "transport/canaux/SequenceurOperationsOverlapped.h"

namespace vx {
namespace {

using namespace plateforme;

// What the handlers saw, in order.
struct Journal {
    std::vector<std::string> Lignes;
    int Liberes = 0;
};

class TParamTest : public TParamOperationOverlapped {
public:
    TParamTest(Journal& AJournal, std::string ANom) : FJournal(AJournal), FNom(std::move(ANom)) {}
    ~TParamTest() override { ++FJournal.Liberes; }
    void TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) override {
        FJournal.Lignes.push_back(FNom + " " + std::to_string(ACode) + " " +
                                  std::to_string(ANbOctets));
        if (Suite) Suite();
    }
    std::function<void()> Suite;

private:
    Journal& FJournal;
    std::string FNom;
};

class TSequenceurTest : public TSequenceurOperationsOverlapped {
public:
    using TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped;
    std::vector<std::string> Inattendus;

protected:
    void TraiterSignalementInattendu(POverlapped, std::uint32_t ACode,
                                     std::uint32_t ANbOctets) override {
        Inattendus.push_back(std::to_string(ACode) + " " + std::to_string(ANbOctets));
    }
};

TParamTest* Ajouter(TSequenceurTest& ASeq, Journal& AJournal, const std::string& ANom,
                    std::uint32_t ACodeDebut) {
    auto* p = new TParamTest(AJournal, ANom);
    ASeq.AjouterParamOperation(p);
    p->SetCodeDebut(ACodeDebut);
    return p;
}

TEST(SequenceurOperationsOverlapped, UneTableVideRendLaMainSansAttendre) {
    TSequenceurTest seq;
    seq.Boucler();  // would block for ever if it waited
    EXPECT_EQ(seq.NombreOperationsEnCours(), 0u);
}

TEST(SequenceurOperationsOverlapped, LesFinsDejaEnFilePassentAvantLesOperationsFiniesAuDebut) {
    Journal j;
    TSequenceurTest seq;
    Ajouter(seq, j, "fini-au-debut", ERROR_SUCCESS);
    Ajouter(seq, j, "echoue-au-debut", ERROR_ACCESS_DENIED);
    TParamTest* enCours = Ajouter(seq, j, "en-cours", ERROR_IO_PENDING);
    seq.PortTerminaison().Poster(enCours->PtrOverlapped(), ERROR_MORE_DATA, 12);
    seq.Boucler();
    ASSERT_EQ(j.Lignes.size(), 3u);
    EXPECT_EQ(j.Lignes[0], "en-cours 234 12");
    // The other two, each with its own start code and no byte.
    std::vector<std::string> reste(j.Lignes.begin() + 1, j.Lignes.end());
    std::sort(reste.begin(), reste.end());
    EXPECT_EQ(reste, (std::vector<std::string>{"echoue-au-debut 5 0", "fini-au-debut 0 0"}));
    EXPECT_EQ(j.Liberes, 3);
}

TEST(SequenceurOperationsOverlapped, UneOperationAnnuleeEstLibereeSansSonTraitement) {
    Journal j;
    TSequenceurTest seq;
    TParamTest* annulee = Ajouter(seq, j, "annulee", ERROR_IO_PENDING);
    TParamTest* suivante = Ajouter(seq, j, "suivante", ERROR_IO_PENDING);
    annulee->Annuler();
    seq.SignalerParamOperation(annulee);
    seq.SignalerParamOperation(suivante);
    seq.Boucler();
    EXPECT_EQ(j.Lignes, std::vector<std::string>{"suivante 0 0"});
    EXPECT_EQ(j.Liberes, 2);
}

TEST(SequenceurOperationsOverlapped, LesCommandesSontReveilleesDepuisUnAutreThread) {
    Journal j;
    TSequenceurTest seq;
    auto* commandes = new TParamTest(j, "commandes");
    seq.SetParamCommandes(commandes);
    TParamTest* attente = Ajouter(seq, j, "attente", ERROR_IO_PENDING);
    // The commands handler ends the wait by completing the pending operation.
    commandes->Suite = [&] { seq.SignalerParamOperation(attente); };
    std::thread autre([&] { seq.SignalerCommandes(); });
    seq.Boucler();
    autre.join();
    EXPECT_EQ(j.Lignes, (std::vector<std::string>{"commandes 0 0", "attente 0 0"}));
    seq.DetruireParamCommandes();
    EXPECT_EQ(seq.ParamCommandes(), nullptr);
    EXPECT_EQ(j.Liberes, 2);
}

TEST(SequenceurOperationsOverlapped, LAttenteMaxFaitTournerLesCommandesAvecLeCode258) {
    Journal j;
    TSequenceurTest seq;
    auto* commandes = new TParamTest(j, "commandes");
    seq.SetParamCommandes(commandes);
    seq.SetAttenteMax(20);
    TParamTest* attente = Ajouter(seq, j, "attente", ERROR_IO_PENDING);
    int tours = 0;
    commandes->Suite = [&] {
        if (++tours == 3) seq.SignalerParamOperation(attente);
    };
    seq.Boucler();
    EXPECT_EQ(j.Lignes, (std::vector<std::string>{"commandes 258 0", "commandes 258 0",
                                                  "commandes 258 0", "attente 0 0"}));
    seq.DetruireParamCommandes();
}

TEST(SequenceurOperationsOverlapped, UnPointeurInconnuEstSignaleSansRienChanger) {
    Journal j;
    TSequenceurTest seq;
    TParamTest* attente = Ajouter(seq, j, "attente", ERROR_IO_PENDING);
    Overlapped etranger;
    seq.PortTerminaison().Poster(&etranger, ERROR_BROKEN_PIPE, 3);
    seq.SignalerParamOperation(attente);
    seq.Boucler();
    EXPECT_EQ(seq.Inattendus, std::vector<std::string>{"109 3"});
    EXPECT_EQ(j.Lignes, std::vector<std::string>{"attente 0 0"});
}

TEST(SequenceurOperationsOverlapped, UneExceptionDuTraitementSortDeLaBoucleApresLaLiberation) {
    Journal j;
    TSequenceurTest seq;
    TParamTest* fautive = Ajouter(seq, j, "fautive", ERROR_IO_PENDING);
    fautive->Suite = [] { throw Exception(u"panne"); };
    Ajouter(seq, j, "restante", ERROR_IO_PENDING);
    seq.SignalerParamOperation(fautive);
    EXPECT_THROW(seq.Boucler(), Exception);
    EXPECT_EQ(j.Liberes, 1);
    EXPECT_EQ(seq.NombreOperationsEnCours(), 1u);
    // The one left is freed with the sequencer.
}

// The loop's zero-time poll gives the turns' lock up, and the other thread
// that takes it then completes what finished at its start (TerminerPretes):
// the operation the loop had seen before its poll may be gone when it
// wakes. Operations finished at their start follow one another; a thread
// spins on the lock and completes what it finds. Each must run once and be
// freed once, whoever completes it.
TEST(SequenceurOperationsOverlapped,
     UneOperationFinieAuDebutTermineeParLAutreDetenteurDuVerrouNeLEstQuUneFois) {
    constexpr int kOperationsMax = 200000;
    constexpr int kPrisesVoulues = 200;
    Journal j;
    TSequenceurTest seq;
    std::mutex verrou;
    seq.DefinirVerrouTours(&verrou);
    // Keeps the loop turning until the chain is over.
    TParamTest* garde = Ajouter(seq, j, "garde", ERROR_IO_PENDING);
    auto* commandes = new TParamTest(j, "commandes");
    seq.SetParamCommandes(commandes);
    // An operation taken by the other thread starts no successor there
    // (that thread would run the whole chain at once): the loop starts the
    // next at its next time-out.
    seq.SetAttenteMax(1);
    const std::thread::id boucle = std::this_thread::get_id();
    int lancees = 0;
    int prisesParLAutre = 0;
    bool finie = false;
    std::function<void()> lancerSuivante;
    lancerSuivante = [&] {
        if (finie) return;
        if (lancees == kOperationsMax || prisesParLAutre == kPrisesVoulues) {
            finie = true;
            seq.SignalerParamOperation(garde);
            return;
        }
        TParamTest* p = Ajouter(seq, j, std::to_string(lancees++), ERROR_SUCCESS);
        p->Suite = [&] {
            if (std::this_thread::get_id() == boucle)
                lancerSuivante();
            else
                ++prisesParLAutre;
        };
    };
    commandes->Suite = [&] {
        // Only when nothing finished at its start is waiting (a time-out).
        if (seq.NombreOperationsEnCours() == 1) lancerSuivante();
    };
    std::atomic<bool> arret{false};
    std::thread autre([&] {
        while (!arret.load(std::memory_order_relaxed)) {
            std::unique_lock tour(verrou, std::try_to_lock);
            if (tour.owns_lock()) seq.TerminerPretes();
        }
    });
    {
        std::lock_guard tour(verrou);
        lancerSuivante();
        seq.Boucler();
    }
    arret = true;
    autre.join();
    seq.DetruireParamCommandes();
    // The other thread took some: the window was there to be hit.
    EXPECT_GT(prisesParLAutre, 0);
    std::multiset<std::string> vues;
    for (const std::string& l : j.Lignes)
        if (l.rfind("commandes", 0) != 0) vues.insert(l);
    std::multiset<std::string> attendues{"garde 0 0"};
    for (int i = 0; i < lancees; ++i) attendues.insert(std::to_string(i) + " 0 0");
    EXPECT_EQ(vues, attendues);
    // Every operation, the guard and the commands parameter, each once.
    EXPECT_EQ(j.Liberes, lancees + 2);
}

}  // namespace
}  // namespace vx
