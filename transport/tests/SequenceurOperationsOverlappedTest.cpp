#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

}  // namespace
}  // namespace vx
