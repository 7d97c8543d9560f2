/*
 * Checks the clock and environment helpers against the running system. Clock values are compared
 * with a sleep or with two surrounding readings, and environment variables are overridden by
 * scoped objects, so each override lasts only for its block or test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/environnement/Environnement.h"
#include "platform/horloges/Horloges.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

using tests::TVariableEnvironnement;

TEST(Horloges, LeTickCountAvanceAvecLeTemps) {
    const std::int64_t avant = TickCountMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::int64_t apres = TickCountMs();
    EXPECT_GE(apres - avant, 30);
    // Loose enough for a busy machine, yet a counter in microseconds would give at least 30000 and
    // fail.
    EXPECT_LT(apres - avant, 5000);
}

TEST(Horloges, LHeureSystemeEstCelleDuMur) {
    using namespace std::chrono;
    const auto maintenant = [] {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    const std::int64_t avant = maintenant();
    const std::int64_t ms = HeureSystemeUnixMs();
    const std::int64_t apres = maintenant();
    // Holds as long as the wall clock is not set back between the readings.
    EXPECT_GE(ms, avant);
    EXPECT_LE(ms, apres);
}

TEST(Environnement, DossierTemporaire) {
    {
        TVariableEnvironnement v("TMPDIR", "/var/tmp/x//");
        EXPECT_EQ(DossierTemporaire(), "/var/tmp/x");
    }
    {
        TVariableEnvironnement v("TMPDIR", "relatif");
        EXPECT_EQ(DossierTemporaire(), "/tmp");
    }
    TVariableEnvironnement v("TMPDIR", std::nullopt);
    EXPECT_EQ(DossierTemporaire(), "/tmp");
}

TEST(Environnement, DossierPersonnel) {
    {
        TVariableEnvironnement v("HOME", "/home/essai");
        EXPECT_EQ(DossierPersonnel(), "/home/essai");
    }
    // Without a usable $HOME, the account's folder (always absolute).
    TVariableEnvironnement v("HOME", "pas/absolu");
    // The folder depends on the account running the test, so only its form is checked.
    const std::string d = DossierPersonnel();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[0], '/');
}

TEST(Environnement, Variables) {
    TVariableEnvironnement v("VX_ESSAI_VARIABLE", "valeur");
    std::string valeur;
    ASSERT_TRUE(LireVariable("VX_ESSAI_VARIABLE", valeur));
    EXPECT_EQ(valeur, "valeur");
    EXPECT_FALSE(LireVariable("VX_ESSAI_ABSENTE", valeur));
}

TEST(Environnement, OctetsAleatoires) {
    unsigned char a[32] = {}, b[32] = {};
    ASSERT_TRUE(OctetsAleatoires(a, sizeof a));
    ASSERT_TRUE(OctetsAleatoires(b, sizeof b));
    // Both buffers start zeroed, so a call that succeeded without writing would leave them equal
    // and fail here. Two random 32-byte draws match with a chance of 1 in 2^256.
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

}  // namespace
}  // namespace vx::plateforme
