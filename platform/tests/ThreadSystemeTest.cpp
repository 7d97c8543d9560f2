#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/synchronisation/Attente.h"
#include "platform/synchronisation/Evenement.h"
#include "platform/threads/ThreadSysteme.h"

namespace vx::plateforme {
namespace {

constexpr std::int64_t kFiletSecurite = 30000;

TEST(ThreadSysteme, LaFinEstSignaleeApresLeTravailEtGardeLException) {
    ThreadSysteme t;
    ASSERT_TRUE(t.Preparer());
    Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    ASSERT_TRUE(t.Demarrer([&] {
        AttendreObjet(feu, kFiletSecurite);
        throw std::runtime_error("échec du travail");
    }));
    EXPECT_TRUE(t.EstDemarre());
    EXPECT_FALSE(t.EstTermine());
    EXPECT_EQ(AttendreObjet(t.Fin(), 0), kAttenteDelaiEcoule);
    EXPECT_EQ(t.Exception(), nullptr);

    feu.Signaler();
    ASSERT_EQ(AttendreObjet(t.Fin(), kFiletSecurite), 0);
    EXPECT_TRUE(t.EstTermine());
    ASSERT_NE(t.Exception(), nullptr);
    try {
        std::rethrow_exception(t.PrendreException());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "échec du travail");
    }
    // Given up: the thread no longer holds it.
    EXPECT_EQ(t.Exception(), nullptr);
    t.Joindre();
}

TEST(ThreadSysteme, UnTravailSansExceptionNEnLaissePas) {
    ThreadSysteme t;
    ASSERT_TRUE(t.Preparer());
    int fait = 0;
    ASSERT_TRUE(t.Demarrer([&] { fait = 1; }));
    t.Joindre();
    EXPECT_EQ(fait, 1);
    EXPECT_TRUE(t.EstTermine());
    EXPECT_EQ(t.Exception(), nullptr);
    EXPECT_EQ(AttendreObjet(t.Fin(), 0), 0);
}

TEST(ThreadSysteme, DemarrerDeuxFoisOuSansPreparerEstRefuse) {
    ThreadSysteme sansFin;
    EXPECT_FALSE(sansFin.Demarrer([] {}));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);

    ThreadSysteme t;
    ASSERT_TRUE(t.Preparer());
    ASSERT_TRUE(t.Demarrer([] {}));
    EXPECT_FALSE(t.Demarrer([] {}));
    EXPECT_EQ(DerniereErreur(), ERROR_BUSY);
}

TEST(ThreadSysteme, JoindreUnThreadJamaisDemarreRevientAussitot) {
    ThreadSysteme t;
    ASSERT_TRUE(t.Preparer());
    t.Joindre();
    EXPECT_FALSE(t.EstDemarre());
    EXPECT_FALSE(t.EstTermine());
}

}  // namespace
}  // namespace vx::plateforme
