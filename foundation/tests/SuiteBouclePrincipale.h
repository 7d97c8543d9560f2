/*
 * Puts a main loop through complete runs, single turns and nested waits, and checks which work it
 * does, in what order, and when it sleeps or stops. The first suite installs the loop
 * process-wide, feeds it tasks, services and wake-ups, some from other threads, and sets a
 * watchdog around its long runs so that a hang becomes a failure. The second drives one turn at a
 * time, against a manual clock for timers and socket pairs for descriptors. Handlers and services
 * capture the test's locals by reference, so they must not run once its body has returned.
 */
#pragma once
// The behaviour every main loop owes to its callers (IBouclePrincipale,
// IMinuteriesBoucle, ISurveillanceDescripteurs), as typed test suites: a
// loop's test program instantiates them with its class.
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Autonome, SuiteBouclePrincipale,
//                                  ::testing::Types<TBouclePrincipaleAutonome>);
//
// The class is made with Creer<T>() and offers
// DefinirTraitementException(std::function<void(const Exception&)>).

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/I_Attente.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/threads/VXThread.h"
#include "testing/PairsBruts.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"

namespace vx::suiteboucle {

using test::TChienDeGarde;

// Wait condition whose answer is given by the test. It also keeps the arguments of its calls, so a
// test can check in what state the loop last asked.
class TConditionFonction : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionFonction(std::function<bool(bool, bool)> AReponse)
        : FReponse(std::move(AReponse)) {}
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override {
        // Recorded before the function is called, so the request is kept even if the answer
        // throws.
        Demandes.emplace_back(AArretEnCours, AAuRepos);
        return FReponse(AArretEnCours, AAuRepos);
    }
    std::vector<std::pair<bool, bool>> Demandes;

private:
    std::function<bool(bool, bool)> FReponse;
};

inline RefPtr<TConditionFonction> Condition(std::function<bool(bool, bool)> AReponse) {
    return Creer<TConditionFonction>(std::move(AReponse));
}

// A service whose step is given by the test.
class TServiceFonction : public TServiceVelmontNonReentrant {
public:
    explicit TServiceFonction(std::function<bool()> AEtape) : FEtape(std::move(AEtape)) {}
    bool Executer() override { return FEtape(); }

private:
    std::function<bool()> FEtape;
};

// Registers the service already active and hands back a reference. The registration lasts until
// the fixture's Arreter, whether or not the caller keeps that reference.
inline RefPtr<IServiceVelmont> Inscrire(std::function<bool()> AEtape,
                                        TypeDeclenchementServiceVelmont ADeclenchement = dsiIdle,
                                        TypePrioriteServiceVelmont APriorite = psiIndifferent) {
    RefPtr<IServiceVelmont> s(Creer<TServiceFonction>(std::move(AEtape)));
    TServicesApplication::Ajouter(s.get(), ADeclenchement, APriorite, true);
    return s;
}

// Fixture that makes a fresh loop for each test, registers it as the process's main loop and
// builds a waiter on top of it.
template <class TBoucle>
class SuiteBouclePrincipale : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        // Comes first so that services or a main-loop flag left by another test cannot act on the
        // new loop.
        Reinitialiser();
        Boucle = Creer<TBoucle>();
        // Goes through ReglerEchange rather than calling the setter directly, so that the base
        // fixture can put the previous loop back.
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        Attente = Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser() {
        TServicesApplication::Arreter();
        TServicesApplication::SetBouclePrincipaleApp(false);
    }

    RefPtr<TBoucle> Boucle;
    RefPtr<IAttente> Attente;
};

TYPED_TEST_SUITE_P(SuiteBouclePrincipale);

TYPED_TEST_P(SuiteBouclePrincipale, LesTachesPosteesTournentSurLaBoucleDansLOrdre) {
    // Ends the loop if it hangs. Each test then checks Declenche, since a run ended by the
    // watchdog would otherwise look like a normal return.
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    std::vector<int> ordre;
    std::vector<std::thread::id> threads;
    std::thread posteur([&] {
        for (int i = 1; i <= 3; ++i)
            this->Boucle->Poster([&, i] {
                // No lock is needed: the tasks run on the loop's thread, as the comparison of
                // thread ids below confirms, and the test reads the vectors after Executer has
                // returned.
                ordre.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        // The stop is itself a posted task, queued last, so the loop cannot end before the three
        // numbers are recorded. This holds whether the posts come before or after Executer starts.
        this->Boucle->Poster([&] { this->Boucle->Terminer(); });
    });
    this->Boucle->Executer(nullptr);
    posteur.join();
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(this->Boucle->EstTermine());
}

// A worker with no wake-up interface reaches the registered loop through
// the main-thread hook; the loop, asleep until then, runs its idle services.
TYPED_TEST_P(SuiteBouclePrincipale, LeReveilDUnThreadFaitTournerLesServicesIdle) {
    std::atomic<bool> travailPret{false};
    // A plain int is enough, as services run on the loop's thread. The flag above is atomic
    // because the worker writes it.
    int tours = 0;
    auto service = Inscrire([&] {
        ++tours;
        if (travailPret) this->Boucle->Terminer();
        return true;
    });
    // Declared after the flag it refers to, so it is destroyed first, and its destructor waits for
    // the thread to end.
    class TTravail : public TVXThread {
    public:
        explicit TTravail(std::atomic<bool>& APret) : TVXThread(nullptr, false), FPret(APret) {}
        ~TTravail() override { WaitFor(); }

    protected:
        void Execute() override {
            // Must come before the wake-up: otherwise the loop could run its idle services, still
            // see false and go back to sleep with nothing left to wake it.
            FPret = true;
            ReveillerThreadControle();
        }

    private:
        std::atomic<bool>& FPret;
    } travail(travailPret);

    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    // Started from a posted task, so the wake-up comes while the loop is already running.
    this->Boucle->Poster([&] { travail.Start(); });
    this->Boucle->Executer(nullptr);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_TRUE(travailPret);
    EXPECT_GE(tours, 1);
}

// The application's run: the main-loop services keep the loop awake while
// they have work, and run once more after the loop has ended.
TYPED_TEST_P(SuiteBouclePrincipale, LaConditionDeBoucleEmpecheLeSommeilEtTourneUneDerniereFois) {
    TServicesApplication::SetBouclePrincipaleApp(true);
    int passages = 0;
    auto service = Inscrire(
        [&] {
            // Passes 1 and 2 answer false and keep the loop awake without any message. Pass 3
            // stops the loop and answers true, and the run after the end makes the fourth.
            ++passages;
            if (passages == 3) this->Boucle->Terminer();
            return passages >= 3;
        },
        dsiBouclePrincApp);
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    this->Boucle->Executer(CreerConditionAttenteBouclePrincipale().get());
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(passages, 4);
}

TYPED_TEST_P(SuiteBouclePrincipale, UneExceptionDUnTourVaAuTraitementEtLaBoucleContinue) {
    std::vector<String> messages;
    this->Boucle->DefinirTraitementException(
        [&](const Exception& e) { messages.push_back(e.Message()); });
    // Three tasks in a row: an error that must reach the handler, the application's abort, which
    // must stay silent, and the stop, which runs only if the loop survived both. One message is
    // therefore expected.
    this->Boucle->Poster([] { throw EConvertError(u"valeur incorrecte"); });
    this->Boucle->Poster([] { throw I_Attente::ExceptionArretApplication(); });
    this->Boucle->Poster([&] { this->Boucle->Terminer(); });
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    this->Boucle->Executer(nullptr);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_EQ(messages, (std::vector<String>{u"valeur incorrecte"}));
}

TYPED_TEST_P(SuiteBouclePrincipale, UnReveilEstUnMessageQuiPasseAvantLeRepos) {
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    // The pending wake-up counts as a message, so the first turn consumes it and leaves idle at 0.
    // The second turn finds nothing pending and runs the idle service.
    ReveillerThreadPrincipal(nullptr);
    // The 1 limits how long the turn may sleep; with 0 the sleep would have no limit and this
    // test, which has no watchdog, could block.
    this->Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 0);
    this->Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 1);

    // Unregistered, the loop is no longer what the hook wakes.
    EXPECT_EQ(DefinirBouclePrincipale(nullptr).get(),
              static_cast<IBouclePrincipale*>(this->Boucle.get()));
    EXPECT_EQ(vx::BouclePrincipale().get(), nullptr);
    ReveillerThreadPrincipal(nullptr);
    this->Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(idle, 2);
}

TYPED_TEST_P(SuiteBouclePrincipale, AttendreDelaiFaitTournerLaBoucle) {
    int idle = 0;
    auto service = Inscrire([&] {
        ++idle;
        return true;
    });
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    // Waits through the loop instead of blocking the thread, which is why the idle service gets at
    // least one run in the meantime.
    I_Attente::AttendreDelai(this->Attente.get(), 20, 5);
    EXPECT_FALSE(garde.Declenche());
    EXPECT_GE(idle, 1);
    EXPECT_FALSE(this->Attente->AttenteEnCours());
}

// A non-reentrant service that waits (a modal wait): the wait is a nested
// run of the loop, in which the other services go on and it is skipped.
TYPED_TEST_P(SuiteBouclePrincipale, UneAttenteImbriqueeFaitTournerLesAutresServicesSansReentrer) {
    std::string journal;
    int autres = 0;
    bool enCours = false;
    auto autre = Inscrire(
        [&] {
            ++autres;
            journal += "x";
            return true;
        },
        dsiIdle, psiEnPremier);
    bool fini = false;
    auto modal = Inscrire([&] {
        journal += "(";
        // Counts from the value at entry, so the inner wait needs two further runs of the other
        // service, whatever ran before.
        const int depart = autres;
        auto interieure = Condition([&](bool, bool) {
            // Latched, because the state is true only during the wait and is checked after it is
            // over.
            enCours = enCours || this->Attente->AttenteEnCours();
            return autres >= depart + 2;
        });
        this->Attente->Attendre(interieure.get(), 1);
        journal += ")";
        fini = true;
        return true;
    });
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    auto exterieure = Condition([&](bool, bool) { return fini; });
    this->Attente->Attendre(exterieure.get(), 0);
    EXPECT_FALSE(garde.Declenche());
    // The other service goes first by priority and writes x, then the modal one opens its wait.
    // Two nested runs of the other service satisfy it, the modal step closes, and fini ends the
    // outer wait before another x.
    EXPECT_EQ(journal, "x(xx)");
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(this->Attente->AttenteEnCours());
}

TYPED_TEST_P(SuiteBouclePrincipale, LArretDeLApplicationTermineLesAttentes) {
    RefPtr<TConditionFonction> condition;
    // An hour-long delay: it cannot elapse during the test, so a prompt return has to come from
    // the stop.
    RefPtr<IConditionFinDAttente> delai(Creer<TConditionAttenteDelai>(3600000));
    condition =
        Condition([&](bool AArret, bool ARepos) { return delai->AttenteTerminee(AArret, ARepos); });
    // Posted before the wait begins, so the stop is handled inside Attendre, by the loop it runs.
    this->Boucle->Poster([&] { this->Boucle->Terminer(); });
    TChienDeGarde garde([&] { this->Boucle->Terminer(); });
    bool abandon = false;
    try {
        this->Attente->Attendre(condition.get(), 0);
        // The caller turns a wait ended by the stop into the silent abort.
        if (this->Boucle->EstTermine()) throw I_Attente::ExceptionArretApplication();
    } catch (const EAbort&) {
        abandon = true;
    }
    EXPECT_FALSE(garde.Declenche());
    EXPECT_TRUE(abandon);
    ASSERT_FALSE(condition->Demandes.empty());
    // The last request must carry the stop flag and not the idle one: the condition is told of the
    // stop even though the loop is not at rest.
    EXPECT_EQ(condition->Demandes.back(), std::make_pair(true, false));
}

// The worker is given the waiter itself as its wake-up interface, and the process-wide hook is
// removed so that it cannot be what ends the sleep.
TYPED_TEST_P(SuiteBouclePrincipale, LeReveilDeLAttenteTermineUnSommeilSansLimite) {
    std::atomic<bool> resultat{false};
    class TTravail : public TVXThread {
    public:
        TTravail(RefPtr<IReveilThread> AReveil, std::atomic<bool>& AResultat)
            : TVXThread(std::move(AReveil), true), FResultat(AResultat) {}
        ~TTravail() override { WaitFor(); }

    protected:
        void Execute() override {
            SignalerFinInitialisation();
            // Stored before the wake-up, since the wait evaluates its condition again when woken
            // and would sleep on if it still read false.
            FResultat = true;
            ReveillerThreadControle();
        }

    private:
        std::atomic<bool>& FResultat;
    } travail(RefPtr<IReveilThread>(this->Attente.get()), resultat);
    // Not through the hook: the waiter was given to the worker.
    this->ReglerEchange(&DefinirCrochetReveilThreadPrincipal, nullptr);

    // Waking alone would not end the wait, because its condition would still be false. The
    // watchdog therefore sets the result first.
    TChienDeGarde garde([&] {
        resultat = true;
        this->Boucle->Reveiller();
    });
    travail.Start();
    // Returns once the worker has signalled its start. The result may then be set before or after
    // Attendre begins to sleep, and the wait must end in both cases.
    travail.AttendreFinInitialisation();
    auto condition = Condition([&](bool, bool) { return resultat.load(); });
    this->Attente->Attendre(condition.get(), 0);
    EXPECT_FALSE(garde.Declenche());
}

// A typed test has to be named in this list as well as defined; GoogleTest reports one that is
// left out.
REGISTER_TYPED_TEST_SUITE_P(SuiteBouclePrincipale, LesTachesPosteesTournentSurLaBoucleDansLOrdre,
                            LeReveilDUnThreadFaitTournerLesServicesIdle,
                            LaConditionDeBoucleEmpecheLeSommeilEtTourneUneDerniereFois,
                            UneExceptionDUnTourVaAuTraitementEtLaBoucleContinue,
                            UnReveilEstUnMessageQuiPasseAvantLeRepos,
                            AttendreDelaiFaitTournerLaBoucle,
                            UneAttenteImbriqueeFaitTournerLesAutresServicesSansReentrer,
                            LArretDeLApplicationTermineLesAttentes,
                            LeReveilDeLAttenteTermineUnSommeilSansLimite);

// Keeps the turns from sleeping: the idle moment always asks for another.
class TToujoursEncore : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    bool AttenteTerminee(bool, bool) override { return true; }
};

template <class TBoucle>
class SuiteMinuteriesBoucle : public ::testing::Test {
protected:
    // One turn that does not sleep, since the condition asks for more at rest. The timers follow a
    // clock that moves only through Avancer, so sleeping would not bring them closer to firing.
    void Tour() { FBoucle->TraiterUnTour(FEncore.get(), 0); }

    // Declared before the loop, so the manual clock is in place when the loop is made and is still
    // there when it is destroyed.
    tests::TTickCountManuel FTicks;
    RefPtr<TBoucle> FBoucle{Creer<TBoucle>()};
    RefPtr<IConditionFinDAttente> FEncore{Creer<TToujoursEncore>()};
};

TYPED_TEST_SUITE_P(SuiteMinuteriesBoucle);

TYPED_TEST_P(SuiteMinuteriesBoucle,
             UneMinuterieSeDeclencheAChaqueIntervallePasseTantQuElleEstActive) {
    int declenchements = 0;
    auto minuterie = this->FBoucle->CreerMinuterie(100, [&] { ++declenchements; });
    EXPECT_FALSE(minuterie->GetActive());
    // Time that passes while the timer is off is not counted: once active, it needs a full 100
    // from that moment.
    this->FTicks.Avancer(1000);
    this->Tour();
    EXPECT_EQ(declenchements, 0) << "off when made";

    minuterie->SetActive(true);
    this->FTicks.Avancer(99);
    this->Tour();
    EXPECT_EQ(declenchements, 0);
    this->FTicks.Avancer(1);
    this->Tour();
    EXPECT_EQ(declenchements, 1);
    // No time has passed since it fired, so a second turn must not fire it again. The next firing
    // is due 100 later.
    this->Tour();
    EXPECT_EQ(declenchements, 1) << "a new interval starts when it fires";
    this->FTicks.Avancer(100);
    this->Tour();
    EXPECT_EQ(declenchements, 2);

    // A new interval also restarts the count.
    this->FTicks.Avancer(50);
    // With activation at 0, the timer last fired at 200 and the interval changes at 250, so it is
    // due at 450. At 400 it must stay quiet, which it would not if the new interval were counted
    // from the last firing.
    minuterie->SetIntervalle(200);
    this->FTicks.Avancer(150);
    this->Tour();
    EXPECT_EQ(declenchements, 2);
    this->FTicks.Avancer(50);
    this->Tour();
    EXPECT_EQ(declenchements, 3);

    minuterie->SetActive(false);
    this->FTicks.Avancer(1000);
    this->Tour();
    EXPECT_EQ(declenchements, 3);
    // Activated with an interval of 0, a timer stays silent instead of being due on each turn.
    minuterie->SetIntervalle(0);
    minuterie->SetActive(true);
    this->FTicks.Avancer(1000);
    this->Tour();
    EXPECT_EQ(declenchements, 3) << "an interval of 0 never fires";
}

TYPED_TEST_P(SuiteMinuteriesBoucle, UnTourNeDeclencheQuUneMinuterieLaPlusEnRetardDAbord) {
    std::vector<int> ordre;
    auto lente = this->FBoucle->CreerMinuterie(300, [&] { ordre.push_back(300); });
    auto rapide = this->FBoucle->CreerMinuterie(100, [&] { ordre.push_back(100); });
    lente->SetActive(true);
    rapide->SetActive(true);
    // At 300 the fast timer is 200 late and the slow one has just come due, so the fast one goes
    // first although it was made second. Its count restarts, which leaves the slow one for the
    // next turn.
    this->FTicks.Avancer(300);
    this->Tour();
    EXPECT_EQ(ordre, std::vector<int>{100});
    this->Tour();
    EXPECT_EQ(ordre, (std::vector<int>{100, 300}));
    // A timer released is gone from the loop, even from its own handler.
    RefPtr<IMinuterie> elleMeme;
    elleMeme = this->FBoucle->CreerMinuterie(10, [&] {
        // Drops the test's only reference while the handler is running. The next line still uses
        // the closure, so the loop must keep the handler alive until it returns.
        elleMeme = nullptr;
        ordre.push_back(10);
    });
    elleMeme->SetActive(true);
    // Released while still active. Both would be due after the advance below, so any further 100
    // or 300 in the list would show that the loop kept them.
    lente = nullptr;
    rapide = nullptr;
    this->FTicks.Avancer(1000);
    this->Tour();
    this->Tour();
    EXPECT_EQ(ordre, (std::vector<int>{100, 300, 10}));
}

TYPED_TEST_P(SuiteMinuteriesBoucle, UnDescripteurLisibleEstServiDansUnTourJusquACeQuIlSoitRetire) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    const int nous = paire.Nous.Valeur();
    int lectures = 0;
    // Takes one byte per call, so two bytes need two calls. Since data left unread makes the next
    // turn call again, the third turn is the one that finds nothing.
    this->FBoucle->Surveiller(nous, [&] {
        Octets octet;
        ASSERT_TRUE(tests::LireExactement(nous, octet, 1));
        ++lectures;
    });
    this->Tour();
    EXPECT_EQ(lectures, 0) << "nothing to read";
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), Octets{1, 2}));
    this->Tour();
    this->Tour();
    this->Tour();
    EXPECT_EQ(lectures, 2);

    // Watching again replaces the handler; once removed, nothing is called.
    int autre = 0;
    // Leaves the byte unread on purpose: the descriptor stays readable, so the second turn would
    // call this handler again if removing the watch from inside it had no effect.
    this->FBoucle->Surveiller(nous, [&] {
        ++autre;
        this->FBoucle->RetirerSurveillance(nous);
    });
    ASSERT_TRUE(tests::EcrireTout(paire.Pair.Valeur(), Octets{3}));
    this->Tour();
    this->Tour();
    EXPECT_EQ(autre, 1);
    EXPECT_EQ(lectures, 2);
}

TYPED_TEST_P(SuiteMinuteriesBoucle, UnDescripteurDevenuLisibleReveilleLeSommeil) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    int lectures = 0;
    this->FBoucle->Surveiller(paire.Nous.Valeur(), [&] {
        Octets octet;
        tests::LireExactement(paire.Nous.Valeur(), octet, 1);
        ++lectures;
    });
    // Another thread writes: either the check of the next turn finds the
    // byte, or its sleep (without limit, no wake-up pending) must end on it.
    std::thread ecrivain([&] { tests::EcrireTout(paire.Pair.Valeur(), Octets{7}); });
    // Two turns suffice: one may sleep until the byte arrives, and the next serves it. The loop
    // stops as soon as the byte is read, because another turn would sleep without limit.
    for (int tour = 0; tour < 2 && lectures == 0; ++tour) this->FBoucle->TraiterUnTour(nullptr, 0);
    ecrivain.join();
    EXPECT_EQ(lectures, 1);
}

TYPED_TEST_P(SuiteMinuteriesBoucle, UnDescripteurEnEcritureEstServiQuandIlADeLaPlace) {
    tests::PaireBrute paire;
    ASSERT_EQ(tests::CreerPaireBrute(tests::GenreSocket::Flux, paire), 0);
    const int nous = paire.Nous.Valeur();
    // Fill our send side until the system takes nothing more.
    const Octets bloc(4096, 1);
    std::size_t envoyes = 0;
    for (;;) {
        // MSG_DONTWAIT makes a full buffer return an error instead of blocking, which ends the
        // loop. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
        const ssize_t n = ::send(nous, bloc.data(), bloc.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) break;
        envoyes += static_cast<std::size_t>(n);
    }
    ASSERT_GT(envoyes, 0u);
    int lectures = 0;
    int ecritures = 0;
    // Both directions are watched on the same descriptor with separate handlers. The peer sends
    // nothing, so reads must stay at 0 while writes are served.
    this->FBoucle->Surveiller(nous, [&] { ++lectures; });
    this->FBoucle->SurveillerEcriture(nous, [&] { ++ecritures; });
    this->Tour();
    EXPECT_EQ(ecritures, 0) << "no room";
    // The peer drains what we sent, from another thread: the sleep of the
    // next turns must end on the room made.
    std::thread lecteur([&] {
        Octets lus;
        tests::LireExactement(paire.Pair.Valeur(), lus, envoyes);
    });
    // A turn can end before the write handler is called, so several are allowed. They stop at the
    // first call, and the limit keeps turns that never serve the write from going on forever.
    for (int tour = 0; tour < 50 && ecritures == 0; ++tour)
        this->FBoucle->TraiterUnTour(nullptr, 0);
    lecteur.join();
    EXPECT_GE(ecritures, 1);
    EXPECT_EQ(lectures, 0);

    // The end of the connection reaches the read handler; once removed, the
    // write handler is not called any more.
    paire.Pair.Reinitialiser();
    // Removes the write side alone. The read watch must survive it, since the closed connection is
    // then reported to that handler.
    this->FBoucle->RetirerSurveillanceEcriture(nous);
    const int avant = ecritures;
    this->Tour();
    this->Tour();
    EXPECT_EQ(ecritures, avant);
    EXPECT_GE(lectures, 1);
    // The pair is a local and goes before the fixture's loop does, so the watch is removed while
    // the descriptor is still open.
    this->FBoucle->RetirerSurveillance(nous);
}

REGISTER_TYPED_TEST_SUITE_P(SuiteMinuteriesBoucle,
                            UneMinuterieSeDeclencheAChaqueIntervallePasseTantQuElleEstActive,
                            UnTourNeDeclencheQuUneMinuterieLaPlusEnRetardDAbord,
                            UnDescripteurLisibleEstServiDansUnTourJusquACeQuIlSoitRetire,
                            UnDescripteurDevenuLisibleReveilleLeSommeil,
                            UnDescripteurEnEcritureEstServiQuandIlADeLaPlace);

}  // namespace vx::suiteboucle
