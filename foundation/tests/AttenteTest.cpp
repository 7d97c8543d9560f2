/*
 * Checks a blocking waiter that goes on questioning a condition and, between questions, sleeps or
 * makes an idle check. A scripted condition records the flags it receives and a waiter subclass
 * counts the turns, which shows how often the loop went round and what ended it. The deadline
 * condition is driven by a manual clock. The delay helper runs first against a recorder that does
 * not wait, then against the real waiter. Where a lost wake-up could hang a test, a watchdog wakes
 * the waiter and the test fails because it fired.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/I_Attente.h"
#include "foundation/text/Utf.h"
#include "foundation/threads/VXThread.h"

namespace vx {
namespace {

using test::TChienDeGarde;
using test::TTickCountManuel;
using Demande = std::pair<bool, bool>;  // (AArretEnCours, AAuRepos)

// A condition that answers through a function and keeps what it was asked.
class TConditionEssai : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionEssai(std::function<bool(const Demande&)> AReponse)
        : FReponse(std::move(AReponse)) {}
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override {
        Demandes.emplace_back(AArretEnCours, AAuRepos);
        return FReponse(Demandes.back());
    }
    std::vector<Demande> Demandes;

private:
    std::function<bool(const Demande&)> FReponse;
};

RefPtr<TConditionEssai> Condition(std::function<bool(const Demande&)> AReponse) {
    return Creer<TConditionEssai>(std::move(AReponse));
}

// Met at its Nth question.
RefPtr<TConditionEssai> ConditionALaNieme(int AN) {
    // The counter is shared because std::function may copy the lambda, and copies must go on with
    // one count. With AN = 2, the first question gives 1 >= 2, no, and the second 2 >= 2, yes.
    auto compte = std::make_shared<int>(0);
    return Condition([compte, AN](const Demande&) { return ++*compte >= AN; });
}

// Counts the turns that would sleep; can ask for the idle check instead.
class TAttenteBloquanteEssai : public TAttenteBloquante {
public:
    bool Attendre_ = true;
    bool AuRepos = false;
    int Tours = 0;

protected:
    // Reached once per turn, after an ordinary question answered no, so Tours stays 0 when the
    // first answer is yes. The public flags choose between a sleep, the default, and the idle
    // question.
    void ModeAttente(bool& AAttendre, bool& AAuRepos) override {
        ++Tours;
        AAttendre = Attendre_;
        AAuRepos = AuRepos;
    }
};

TEST(AttenteBloquante, UneConditionDejaRemplieNeFaitPasDormir) {
    RefPtr<TAttenteBloquanteEssai> attente(Creer<TAttenteBloquanteEssai>());
    auto condition = Condition([](const Demande&) { return true; });
    attente->Attendre(condition.get(), 0);
    EXPECT_EQ(attente->Tours, 0);
    EXPECT_EQ(condition->Demandes, (std::vector<Demande>{{false, false}}));
    EXPECT_FALSE(attente->AttenteEnCours());
}

// The waiter given to a worker as its wake-up: the worker's result ends a
// sleep without limit.
TEST(AttenteBloquante, LeReveilDUnThreadTermineLeSommeil) {
    RefPtr<TAttenteBloquante> attente(Creer<TAttenteBloquante>());
    std::atomic<bool> resultat{false};
    class TTravail : public TVXThread {
    public:
        TTravail(RefPtr<IReveilThread> AReveil, std::atomic<bool>& AResultat)
            : TVXThread(std::move(AReveil), false), FResultat(AResultat) {}
        // Joins while this class is still whole: Execute is virtual and uses FResultat, so the
        // thread must finish before the derived part goes.
        ~TTravail() override { WaitFor(); }

    protected:
        void Execute() override {
            // Stored before the wake-up. In the other order the waiter could wake, read false and
            // go back to a sleep without limit that the worker would not end.
            FResultat = true;
            ReveillerThreadControle();
        }

    private:
        std::atomic<bool>& FResultat;
    } travail(RefPtr<IReveilThread>(attente.get()), resultat);

    auto condition = Condition([&](const Demande&) { return resultat.load(); });
    // If the worker's wake-up does not come, this action meets the condition and wakes the waiter,
    // so the test fails on Declenche instead of hanging.
    TChienDeGarde garde([&] {
        resultat = true;
        attente->Reveiller(nullptr);
    });
    travail.Start();
    attente->Attendre(condition.get(), 0);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_TRUE(resultat.load());
}

TEST(AttenteBloquante, UnReveilDonneAvantLAttenteNEstPasPerdu) {
    RefPtr<TAttenteBloquanteEssai> attente(Creer<TAttenteBloquanteEssai>());
    TChienDeGarde garde([&] { attente->Reveiller(nullptr); });
    // Given while nobody waits. Question 1 answers no, the sleep of the single turn must find this
    // wake-up pending and end at once, and question 2 answers yes. A forgotten wake-up would leave
    // the sleep to the watchdog.
    attente->Reveiller(nullptr);
    auto condition = ConditionALaNieme(2);
    attente->Attendre(condition.get(), 0);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(attente->Tours, 1);
}

TEST(AttenteBloquante, LeDelaiBorneChaqueSommeil) {
    RefPtr<TAttenteBloquanteEssai> attente(Creer<TAttenteBloquanteEssai>());
    TChienDeGarde garde([&] { attente->Reveiller(nullptr); });
    // Nobody wakes the waiter: only the delay ends each sleep.
    auto condition = ConditionALaNieme(3);
    attente->Attendre(condition.get(), 1);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(attente->Tours, 2);
}

TEST(AttenteBloquante, LaVerificationAuReposPeutTerminerLAttente) {
    RefPtr<TAttenteBloquanteEssai> attente(Creer<TAttenteBloquanteEssai>());
    attente->Attendre_ = false;
    attente->AuRepos = true;
    int auRepos = 0;
    // The && leaves the counter alone on ordinary questions. In turn 1 the idle question brings
    // auRepos to 1, still no; in turn 2 it reaches 2, which ends the wait there, with no third
    // ordinary question.
    auto condition =
        Condition([&](const Demande& ADemande) { return ADemande.second && ++auRepos == 2; });
    attente->Attendre(condition.get(), 0);
    EXPECT_EQ(condition->Demandes,
              (std::vector<Demande>{{false, false}, {false, true}, {false, false}, {false, true}}));
    EXPECT_EQ(attente->Tours, 2);
}

TEST(AttenteBloquante, LesAttentesSImbriquentEtSeDecomptentMemeEnCasDException) {
    RefPtr<TAttenteBloquante> attente(Creer<TAttenteBloquante>());
    bool enCoursDansLInterieure = false;
    auto interieure = Condition([&](const Demande&) {
        enCoursDansLInterieure = attente->AttenteEnCours();
        return true;
    });
    bool imbriquee = false;
    // Starts a second wait on the same waiter from inside the first one's question; imbriquee
    // keeps that to one time. The count of waits must be back to zero once both have returned.
    auto exterieure = Condition([&](const Demande&) {
        if (!imbriquee) {
            imbriquee = true;
            attente->Attendre(interieure.get(), 0);
        }
        return true;
    });
    attente->Attendre(exterieure.get(), 0);
    EXPECT_TRUE(enCoursDansLInterieure);
    EXPECT_FALSE(attente->AttenteEnCours());

    auto enEchec =
        Condition([](const Demande&) -> bool { throw Exception(u"condition en échec"); });
    // The exception leaves through Attendre, which must still take this wait off its count, or
    // AttenteEnCours would stay true.
    EXPECT_THROW(attente->Attendre(enEchec.get(), 0), Exception);
    EXPECT_FALSE(attente->AttenteEnCours());
}

TEST(AttenteBloquante, LAttenteRepondCommeReveilEtNeDesactiveRien) {
    RefPtr<TAttenteBloquante> attente(Creer<TAttenteBloquante>());
    EXPECT_TRUE(Supports<IReveilThread>(attente.get()));
    EXPECT_TRUE(Supports<IAttente>(attente.get()));
    EXPECT_EQ(attente->DesactiverFenetres(), nullptr);
}

TEST(AttenteBloquante, UnEvenementRefuseParLeSystemeEstSignale) {
    if (!test::TSansNouveauDescripteur::Possible())
        GTEST_SKIP() << "no descriptor-less run under the sanitizers";
    // Declared outside the block so that sansDescripteur is destroyed before the text is compared
    // and printed. If the constructor throws nothing, the message stays empty and the prefix check
    // fails.
    String message;
    {
        test::TSansNouveauDescripteur sansDescripteur;
        try {
            RefPtr<TAttenteBloquante> attente(Creer<TAttenteBloquante>());
        } catch (const Exception& e) {
            message = e.Message();
        }
    }
    EXPECT_EQ(
        message.rfind(
            u"Échec de la création d'un événement de synchronisation (CreateEvent, 0x00000004) : ",
            0),
        0u)
        << Utf16VersUtf8(message);
}

TEST(ConditionAttenteDelai, EcheanceStricteEtVerrouillee) {
    TTickCountManuel horloge;
    RefPtr<IConditionFinDAttente> condition(Creer<TConditionAttenteDelai>(5000));
    EXPECT_FALSE(condition->AttenteTerminee(false, true));
    horloge.Avancer(5000);
    // Exactly 5000 is not enough: the deadline must be passed, so the answer changes at 5001.
    EXPECT_FALSE(condition->AttenteTerminee(false, false));
    horloge.Avancer(1);
    EXPECT_TRUE(condition->AttenteTerminee(false, false));
    // Once met, it stays met.
    horloge.Avancer(-10000);
    // The clock now stands 4999 before its starting point, so a fresh comparison would say no; the
    // yes comes from kept state.
    EXPECT_TRUE(condition->AttenteTerminee(false, false));
}

TEST(ConditionAttenteDelai, LArretDeLApplicationLaRemplitAussitotEtPourToujours) {
    TTickCountManuel horloge;
    RefPtr<IConditionFinDAttente> condition(Creer<TConditionAttenteDelai>(60000));
    EXPECT_TRUE(condition->AttenteTerminee(true, false));
    EXPECT_TRUE(condition->AttenteTerminee(false, false));
}

TEST(ConditionAttenteDelai, UnDelaiImmenseNeDebordePas) {
    TTickCountManuel horloge;
    RefPtr<TConditionAttenteDelai> condition(
        Creer<TConditionAttenteDelai>(std::numeric_limits<std::uint64_t>::max()));
    // The largest unsigned delay added to the current tick does not fit a signed 64-bit deadline,
    // so it is held at the maximum. A wrapped sum could land in the past and end the wait at once.
    EXPECT_EQ(condition->Echeance(), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(condition->AttenteTerminee(false, false));
}

// Keeps the waits it is asked for, without waiting.
class TAttenteEnregistreuse : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        // Holds a reference, so the condition can still be questioned after AttendreDelai has
        // returned.
        Conditions.emplace_back(ACondition);
        Delais.push_back(ADelai);
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    std::vector<RefPtr<IConditionFinDAttente>> Conditions;
    std::vector<std::uint64_t> Delais;
};

TEST(AttendreDelai, LePasEstLeDelaiQuandIlEstNul) {
    struct Cas {
        std::uint64_t Delai, Pas;
        std::vector<std::uint64_t> Attendus;
    } cas[] = {
        {0, 0, {}},
        {0, 100, {}},
        {5000, 0, {5000}},
        {5000, 100, {100}},
    };
    // A zero delay asks for no wait, whatever the step. For a delay of 5000, a step of 0 passes
    // 5000 as the limit of a sleep and a step of 100 passes 100. One entry is enough even then,
    // because repeating the sleeps is the waiter's work.
    for (const Cas& c : cas) {
        RefPtr<TAttenteEnregistreuse> attente(Creer<TAttenteEnregistreuse>());
        I_Attente::AttendreDelai(attente.get(), c.Delai, c.Pas);
        EXPECT_EQ(attente->Delais, c.Attendus) << c.Delai << "/" << c.Pas;
    }
}

TEST(AttendreDelai, LaConditionEstCelleDuDelai) {
    TTickCountManuel horloge;
    RefPtr<TAttenteEnregistreuse> attente(Creer<TAttenteEnregistreuse>());
    I_Attente::AttendreDelai(attente.get(), 5000, 100);
    ASSERT_EQ(attente->Conditions.size(), 1u);
    IConditionFinDAttente* condition = attente->Conditions[0].get();
    horloge.Avancer(5000);
    EXPECT_FALSE(condition->AttenteTerminee(false, false));
    horloge.Avancer(1);
    EXPECT_TRUE(condition->AttenteTerminee(false, false));
}

TEST(AttendreDelai, UnVraiDelaiSAttendAvecLAttenteBloquante) {
    RefPtr<TAttenteBloquante> attente(Creer<TAttenteBloquante>());
    TChienDeGarde garde([&] { attente->Reveiller(nullptr); });
    const std::int64_t avant = VXTickCount::TickCount64();
    I_Attente::AttendreDelai(attente.get(), 20, 5);
    // Strictly more than 20, like the deadline itself; avant is read first, so the whole delay is
    // measured.
    EXPECT_GT(VXTickCount::TickCount64() - avant, 20);
    EXPECT_FALSE(garde.Declenche());
}

TEST(ExceptionArretApplication, UnAbandonSilencieux) {
    try {
        throw I_Attente::ExceptionArretApplication();
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), u"Arrêt de l'application en cours...");
    }
}

}  // namespace
}  // namespace vx
