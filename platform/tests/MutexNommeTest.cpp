#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

class MutexNommeTest : public ::testing::Test {
protected:
    void SetUp() override { DefinirDossierVerrousMachine((FDossier / "machine/verrous").string()); }
    void TearDown() override { DefinirDossierVerrousMachine(""); }

    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
};

// A child that takes the mutex, says so through a pipe, then waits to be
// killed.
pid_t EnfantQuiTient(const std::string& ANom) {
    int tube[2];
    if (::pipe(tube) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        MutexNomme m(ANom);
        const char c = m.Prendre(kAttenteInfinie) ? 'o' : 'n';
        (void)!::write(tube[1], &c, 1);
        for (;;) ::pause();
    }
    char c = 0;
    (void)!::read(tube[0], &c, 1);
    ::close(tube[0]);
    ::close(tube[1]);
    return c == 'o' ? pid : -1;
}

TEST_F(MutexNommeTest, UnAutreProcessusAttendPuisLePrendQuandLeDetenteurMeurt) {
    const pid_t enfant = EnfantQuiTient("Global\\Reglages");
    ASSERT_GT(enfant, 0);
    MutexNomme m("Global\\Reglages");
    EXPECT_FALSE(m.Prendre(50));
    EXPECT_EQ(DerniereErreur(), ERROR_TIMEOUT);
    // Killed without a chance to give it back: the kernel frees it.
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    EXPECT_TRUE(m.Prendre(1000));
    m.Rendre();
}

TEST_F(MutexNommeTest, ReentrantPourUnThreadExclusifEntreThreads) {
    MutexNomme m("Local\\Liste");
    ASSERT_TRUE(m.Prendre(0));
    ASSERT_TRUE(m.Prendre(0));
    std::atomic<int> resultat{-1};
    std::thread([&] { resultat = m.Prendre(20) ? 1 : 0; }).join();
    EXPECT_EQ(resultat, 0);
    m.Rendre();
    EXPECT_TRUE(m.EstPrisParCeThread());
    std::thread([&] { resultat = m.Prendre(20) ? 1 : 0; }).join();
    EXPECT_EQ(resultat, 0) << "still held once";
    m.Rendre();
    EXPECT_FALSE(m.EstPrisParCeThread());
    std::thread([&] {
        resultat = m.Prendre(20) ? 1 : 0;
        if (resultat == 1) m.Rendre();
    }).join();
    EXPECT_EQ(resultat, 1);
}

TEST_F(MutexNommeTest, LesNomsGlobauxEtLocauxOntChacunLeurDossier) {
    MutexNomme global("Global\\ORVANNEAdmin 2024/FR");
    MutexNomme local("Local\\Instance");
    ASSERT_TRUE(global.Prendre(0));
    ASSERT_TRUE(local.Prendre(0));
    EXPECT_EQ(global.CheminVerrou(),
              (FDossier / "machine/verrous/ORVANNEAdmin%202024%2FFR").string());
    EXPECT_EQ(local.CheminVerrou(), (FDossier / "run/velmont/verrous/Instance").string());
    struct stat infos {};
    ASSERT_EQ(::stat((FDossier / "machine/verrous").c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 07777, 0755u) << "never world-writable";
    global.Rendre();
    local.Rendre();
}

TEST_F(MutexNommeTest, LaCasseDistingueDeuxNoms) {
    MutexNomme a("Global\\abc");
    MutexNomme b("Global\\ABC");
    ASSERT_TRUE(a.Prendre(0));
    std::atomic<bool> pris{false};
    std::thread([&] {
        pris = b.Prendre(0);
        if (pris) b.Rendre();
    }).join();
    EXPECT_TRUE(pris);
    a.Rendre();
}

TEST_F(MutexNommeTest, RendreSansTenirNeFaitRien) {
    MutexNomme m("Global\\Rien");
    m.Rendre();
    ASSERT_TRUE(m.Prendre(0));
    m.Rendre();
    m.Rendre();
    EXPECT_FALSE(m.EstPrisParCeThread());
}

}  // namespace
}  // namespace vx::plateforme
