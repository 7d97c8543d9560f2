/*
 * Checks the life of a TVXThread: its set-up signal, the exceptions that leave its work, the
 * wake-up of the controlling thread, and its end. Each test hands a function to TThreadEssai,
 * usually through Demarrer, which runs it on the new thread while the test plays the creator. An
 * exception thrown by the work is held by the thread until the creator takes it over, through a
 * wait or through GetExceptionNonGeree. Where timing matters, an event named feu keeps the worker
 * in place until the test lets it go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "foundation/threads/VXThread.h"
#include "platform/synchronisation/Evenement.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using test::TCrochetCompteur;

// A worker whose work is given by the test.
class TThreadEssai : public TVXThread {
public:
    using TTravail = std::function<void(TThreadEssai&)>;
    TThreadEssai(RefPtr<IReveilThread> AReveil, bool AAvecInitialisation, TTravail ATravail)
        : TVXThread(std::move(AReveil), AAvecInitialisation), FTravail(std::move(ATravail)) {}
    // The wait has to happen here. FTravail is destroyed before the base destructor runs, so a
    // thread still inside Execute would be using a dead function.
    ~TThreadEssai() override {
        Terminate();
        WaitFor();
    }

protected:
    // Exceptions are not caught here, so that they reach the base class, which keeps them for the
    // creator.
    void Execute() override { FTravail(*this); }

private:
    TTravail FTravail;
};

// Builds and starts a worker. The work often captures locals by reference, so these must be
// declared before the returned pointer: it is then destroyed before them, and its destructor waits
// for the thread.
std::unique_ptr<TThreadEssai> Demarrer(TThreadEssai::TTravail ATravail,
                                       bool AAvecInitialisation = true,
                                       RefPtr<IReveilThread> AReveil = nullptr) {
    auto t = std::make_unique<TThreadEssai>(std::move(AReveil), AAvecInitialisation,
                                            std::move(ATravail));
    t->Start();
    return t;
}

// A class of its own lets the tests check that the exact type crosses from one thread to the
// other.
class EEssai : public Exception {
public:
    using Exception::Exception;
};

TEST(VXThread, UnEchecDeMiseEnPlaceEstLeveChezLeCreateur) {
    struct Cas {
        std::function<void()> Lever;
        std::type_index Classe;
        std::string Message;
    };
    const std::vector<Cas> cas = {
        {[] { throw EEssai(u"Fichier de configuration illisible"); }, typeid(EEssai),
         "Fichier de configuration illisible"},
        {[] { throw EConvertError(u"'x' n'est pas un nombre"); }, typeid(EConvertError),
         "'x' n'est pas un nombre"},
        {[] { throw std::runtime_error("hors du système"); }, typeid(std::runtime_error),
         "hors du système"},
    };
    for (const Cas& c : cas) {
        // The work throws before it signals, so the failure belongs to the set-up phase and
        // AttendreFinInitialisation must raise it.
        auto t = Demarrer([&](TThreadEssai&) { c.Lever(); });
        try {
            t->AttendreFinInitialisation();
            ADD_FAILURE() << "rien n'a été levé pour " << c.Message;
        } catch (const std::exception& e) {
            // typeid on a reference to a polymorphic object gives its real class, so an exception
            // reduced to a base class would be noticed.
            EXPECT_EQ(std::type_index(typeid(e)), c.Classe) << c.Message;
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        // The creator took the exception over: the thread no longer holds it.
        EXPECT_EQ(t->GetExceptionNonGeree(false, false), nullptr);
    }
}

TEST(VXThread, UnThreadFiniSansSignalerDonneAucunMessage) {
    // The work returns without signalling or throwing. The creator must then get an exception
    // instead of waiting for ever.
    auto t = Demarrer([](TThreadEssai&) {});
    try {
        t->AttendreFinInitialisation();
        FAIL() << "rien n'a été levé";
    } catch (const Exception& e) {
        EXPECT_EQ(std::type_index(typeid(e)), std::type_index(typeid(Exception)));
        EXPECT_EQ(e.Message(), u"Aucun message");
    }
}

TEST(VXThread, UnSignalDonneAvantLaFinDuThreadSuffit) {
    auto t = Demarrer([](TThreadEssai& AThread) { AThread.SignalerFinInitialisation(); });
    // The thread has ended too: the signal still wins.
    t->WaitFor();
    EXPECT_NO_THROW(t->AttendreFinInitialisation());
    EXPECT_TRUE(t->AttendreSignalOuFin());
}

TEST(VXThread, UnEchecApresLeSignalVientParAttendreArret) {
    plateforme::Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    // The worker signals, then blocks on feu, so it is surely still running when Finished is
    // checked and its failure surely comes after the set-up.
    auto t = Demarrer([&](TThreadEssai& AThread) {
        AThread.SignalerFinInitialisation();
        plateforme::AttendreObjet(feu, plateforme::kDelaiInfini);
        throw EEssai(u"connexion perdue");
    });
    t->AttendreFinInitialisation();
    EXPECT_FALSE(t->Finished());
    feu.Signaler();
    try {
        t->AttendreArret();
        FAIL() << "rien n'a été levé";
    } catch (const EEssai& e) {
        EXPECT_EQ(e.Message(), u"connexion perdue");
    }
    // Taken over by AttendreArret.
    EXPECT_EQ(t->GetExceptionNonGeree(false, false), nullptr);
}

TEST(VXThread, ExceptionNonGereeSelonLesArguments) {
    plateforme::Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    auto sansEchec =
        Demarrer([&](TThreadEssai&) { plateforme::AttendreObjet(feu, plateforme::kDelaiInfini); });
    // Nothing while the thread runs, even when asked to create.
    EXPECT_EQ(sansEchec->GetExceptionNonGeree(false, true), nullptr);
    feu.Signaler();
    sansEchec->WaitFor();
    EXPECT_EQ(sansEchec->GetExceptionNonGeree(false, false), nullptr);
    try {
        // An exception_ptr gives no direct access to its object, so it is rethrown to read the
        // message.
        std::rethrow_exception(sansEchec->GetExceptionNonGeree(true, true));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Aucun message");
    }
    // The exception made on request is not stored in the thread: the wait still ends without
    // raising anything.
    EXPECT_NO_THROW(sansEchec->AttendreArret());

    auto echec = Demarrer([](TThreadEssai&) { throw EEssai(u"échec"); });
    echec->WaitFor();
    // Kept until given up.
    EXPECT_NE(echec->GetExceptionNonGeree(false, false), nullptr);
    // The first argument decides whether the thread gives the exception up. The read before this
    // one left it in place, this one takes it, and the next finds nothing.
    EXPECT_NE(echec->GetExceptionNonGeree(true, false), nullptr);
    EXPECT_EQ(echec->GetExceptionNonGeree(false, false), nullptr);
}

class TReveilEssai : public Implements<TObjetInterfacable, IReveilThread> {
public:
    void Reveiller(TThread* AThread) override { Reveils.push_back(AThread); }
    // Filled on the worker without a lock, so it may be read only once the thread has ended; the
    // test waits with AttendreArret first.
    std::vector<TThread*> Reveils;
};

TEST(VXThread, LeReveilVaALInterfaceDonnee) {
    TCrochetCompteur crochet;
    RefPtr<TReveilEssai> reveil(Creer<TReveilEssai>());
    auto t = Demarrer([](TThreadEssai& AThread) { AThread.ReveillerThreadControle(); }, false,
                      RefPtr<IReveilThread>(reveil.get()));
    t->AttendreArret();
    ASSERT_EQ(reveil->Reveils.size(), 1u);
    EXPECT_EQ(reveil->Reveils[0], t.get());
    // The interface replaces the main-thread hook and does not add to it, so the hook counts no
    // call.
    EXPECT_EQ(crochet.Appels(), 0);
}

TEST(VXThread, SansInterfaceLeReveilVaAuCrochetDuThreadPrincipal) {
    TCrochetCompteur crochet;
    auto t = Demarrer([](TThreadEssai& AThread) { AThread.ReveillerThreadControle(); }, false);
    t->AttendreArret();
    EXPECT_EQ(crochet.Appels(), 1);
    EXPECT_EQ(crochet.Dernier(), t.get());
}

TEST(VXThread, SansCrochetLeReveilNeFaitRien) {
    // Held in a named variable so that the setting lasts for the whole test. It is declared before
    // the thread and so outlives it.
    const auto sansCrochet =
        tests::ReglageTemporaireEchange(&DefinirCrochetReveilThreadPrincipal, nullptr);
    auto t = Demarrer([](TThreadEssai& AThread) { AThread.ReveillerThreadControle(); }, false);
    EXPECT_NO_THROW(t->AttendreArret());
}

TEST(VXThread, SansInitialisationLaPoigneeDeMiseEnPlaceEstRefusee) {
    plateforme::Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    bool refuse = false;
    // The worker stays alive on feu while the creator asks for the set-up. The exception below is
    // thus due to the missing set-up phase and not to a thread that ended without signalling.
    auto t = Demarrer(
        [&](TThreadEssai& AThread) {
            try {
                AThread.SignalerFinInitialisation();
            } catch (const Exception&) {
                refuse = true;
            }
            plateforme::AttendreObjet(feu, plateforme::kDelaiInfini);
        },
        false);
    EXPECT_THROW(t->AttendreFinInitialisation(), Exception);
    feu.Signaler();
    t->AttendreArret();
    // Written by the worker, and read here only after AttendreArret has waited for its end.
    EXPECT_TRUE(refuse);
}

// Per-thread class state of a worker goes at the end of its work, on its
// own thread.
class TEtatParThread : public TClasseFinalisableDe<TEtatParThread> {
public:
    static inline std::thread::id FinaliseSur;
    static void Finaliser() { FinaliseSur = std::this_thread::get_id(); }
};

TEST(VXThread, LesFinaliseursDuThreadPassentALaFinDeSonTravail) {
    // Cleared first, so that an id left by an earlier run cannot satisfy the checks.
    TEtatParThread::FinaliseSur = {};
    std::thread::id idTravail;
    auto t = Demarrer(
        [&](TThreadEssai&) {
            idTravail = std::this_thread::get_id();
            // Registered from inside the work, since the finaliser belongs to the thread that
            // registers it. The throw that follows shows that it runs after a failure too.
            TEtatParThread::InscrireFinalisation(cfFinalisationThread);
            throw EEssai(u"même après un échec");
        },
        false);
    // WaitFor waits without raising the stored exception, where AttendreArret would throw it into
    // the test.
    t->WaitFor();
    EXPECT_EQ(TEtatParThread::FinaliseSur, idTravail);
    EXPECT_NE(TEtatParThread::FinaliseSur, std::this_thread::get_id());
}

TEST(VXThread, DetruireUnThreadQuiTourneLArreteEtLAttend) {
    bool arretVu = false;
    {
        auto t = Demarrer([&](TThreadEssai& AThread) {
            // Signalling proves that the work has begun. Without it the thread could be destroyed
            // before entering the loop, and arretVu would stay false.
            AThread.SignalerFinInitialisation();
            while (!AThread.Terminated()) std::this_thread::yield();
            arretVu = true;
        });
        t->AttendreFinInitialisation();
    }
    // The loop ends only on a stop request, and the flag is set after it, so true here means that
    // the destructor both asked for the stop and waited.
    EXPECT_TRUE(arretVu);
}

TEST(VXThread, UnThreadRefuseParLeSystemeEstSignale) {
    if (!test::TSansNouveauDescripteur::Possible())
        GTEST_SKIP() << "no descriptor-less run under the sanitizers";
    String message;
    {
        // Lasts until the end of the block, so the check on the message runs under normal
        // conditions again.
        test::TSansNouveauDescripteur sansDescripteur;
        try {
            // Start is never called: the refusal must already come out of the constructor.
            TThreadEssai t(nullptr, false, [](TThreadEssai&) {});
        } catch (const Exception& e) {
            message = e.Message();
        }
    }
    // rfind with position 0 tests the beginning alone; the rest of the message is left out of the
    // comparison.
    EXPECT_EQ(message.rfind(u"Erreur interne (CreateThread, 0x00000004) : ", 0), 0u)
        << Utf16VersUtf8(message);
}

TEST(VXThread, UnThreadJamaisDemarreSeDetruitSansAttendre) {
    // Never started, so the work never runs. The destructor still calls WaitFor, which must return
    // at once or the test would hang.
    auto t = std::make_unique<TThreadEssai>(nullptr, true, [](TThreadEssai&) {});
    EXPECT_FALSE(t->Started());
    EXPECT_FALSE(t->Finished());
    EXPECT_EQ(t->GetExceptionNonGeree(false, true), nullptr);
    t.reset();
}

}  // namespace
}  // namespace vx
