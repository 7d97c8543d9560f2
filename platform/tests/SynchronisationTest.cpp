#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/synchronisation/Attente.h"
#include "platform/synchronisation/Evenement.h"

namespace vx::plateforme {
namespace {

// Generous: only a broken wake-up ever waits this long.
constexpr std::int64_t kFiletSecurite = 30000;

TEST(Evenement, UnEvenementAutomatiqueGardeSonSignalJusquAUneAttente) {
    Evenement e;
    ASSERT_TRUE(e.Creer(false, false));
    EXPECT_EQ(AttendreObjet(e, 0), kAttenteDelaiEcoule);
    // Signalled while nobody waits: the next wait takes it, and only that one.
    ASSERT_TRUE(e.Signaler());
    ASSERT_TRUE(e.Signaler());
    EXPECT_EQ(AttendreObjet(e, 0), 0);
    EXPECT_EQ(AttendreObjet(e, 0), kAttenteDelaiEcoule);
}

TEST(Evenement, UnEvenementManuelResteSignaleJusquAReinitialiser) {
    Evenement e;
    ASSERT_TRUE(e.Creer(true, true));
    EXPECT_EQ(AttendreObjet(e, 0), 0);
    EXPECT_EQ(AttendreObjet(e, 0), 0);
    ASSERT_TRUE(e.Reinitialiser());
    EXPECT_EQ(AttendreObjet(e, 0), kAttenteDelaiEcoule);
    // Resetting an event that is not signalled is no failure.
    EXPECT_TRUE(e.Reinitialiser());
}

TEST(Evenement, UnEvenementNonCreeEstRefuse) {
    Evenement e;
    EXPECT_FALSE(e.Signaler());
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(AttendreObjet(e, 0), kAttenteEchec);
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
    ASSERT_TRUE(e.Creer(false, false));
    EXPECT_FALSE(e.Creer(false, false));
}

TEST(Evenement, UnSignalDUnAutreThreadTermineLAttente) {
    Evenement e;
    ASSERT_TRUE(e.Creer(false, false));
    std::thread t([&] { e.Signaler(); });
    EXPECT_EQ(AttendreObjet(e, kFiletSecurite), 0);
    t.join();
}

TEST(AttendreObjets, LePlusPetitIndexSignaleGagne) {
    Evenement a, b, c;
    ASSERT_TRUE(a.Creer(false, false));
    ASSERT_TRUE(b.Creer(false, true));
    ASSERT_TRUE(c.Creer(true, true));
    ObjetAttendable* objets[] = {&a, &b, &c};
    EXPECT_EQ(AttendreObjets(objets, 0), 1);
    // b was taken (auto-reset); c stays signalled (manual).
    EXPECT_EQ(AttendreObjets(objets, 0), 2);
    EXPECT_EQ(AttendreObjets(objets, 0), 2);
}

TEST(AttendreObjets, UnDelaiSansSignalSEcoule) {
    Evenement a;
    ASSERT_TRUE(a.Creer(false, false));
    ObjetAttendable* objets[] = {&a};
    EXPECT_EQ(AttendreObjets(objets, 5), kAttenteDelaiEcoule);
}

TEST(AttendreObjets, UneListeVideEstRefusee) {
    EXPECT_EQ(AttendreObjets({}, 0), kAttenteEchec);
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);
}

// Several threads wait on one auto-reset event: each signal ends exactly
// one wait, the losers of a race go back to waiting.
TEST(AttendreObjets, UnSignalAutomatiqueNeLibereQuUnSeulAttendant) {
    Evenement e, fin;
    ASSERT_TRUE(e.Creer(false, false));
    ASSERT_TRUE(fin.Creer(true, false));
    std::atomic<int> reveils{0};
    std::vector<std::thread> attendants;
    attendants.reserve(4);
    for (int i = 0; i < 4; ++i)
        attendants.emplace_back([&] {
            ObjetAttendable* objets[] = {&fin, &e};
            while (AttendreObjets(objets, kFiletSecurite) == 1) ++reveils;
        });
    for (int i = 0; i < 3; ++i) {
        e.Signaler();
        // The next signal only after this one was taken.
        while (reveils.load() < i + 1) std::this_thread::yield();
    }
    fin.Signaler();
    for (auto& t : attendants) t.join();
    EXPECT_EQ(reveils.load(), 3);
}

}  // namespace
}  // namespace vx::plateforme
