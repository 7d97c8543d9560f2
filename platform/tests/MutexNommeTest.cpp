/*
 * Tests mutexes shared between processes by name, each backed by a lock file. A Global name is
 * kept in the machine folder, which the fixture points at a temporary place, and a Local one under
 * the user's runtime folder. Threads and forked children compete for the same name to check
 * waiting, re-entry and release when the holder dies. The other tests look at the files: the modes
 * that let several accounts share them, and what is refused when something else stands in their
 * place.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

class MutexNommeTest : public ::testing::Test {
protected:
    // The folder is only named here; taking a Global mutex creates it with its parent.
    void SetUp() override { DefinirDossierVerrousMachine((FDossier / "machine/verrous").string()); }
    void TearDown() override { DefinirDossierVerrousMachine(""); }

    tests::TDossierTemporaire FDossier;
    // Its value comes from FDossier, so it must stay declared after it.
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
};

// A child that takes the mutex, says so through a pipe, then waits to be
// killed.
pid_t EnfantQuiTient(const std::string& ANom) {
    // The pipe orders the two processes: the parent stays in read until the child has tried the
    // mutex, so the lock is already held when a pid comes back.
    int tube[2];
    if (::pipe(tube) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        MutexNomme m(ANom);
        const char c = m.Prendre(kAttenteInfinie) ? 'o' : 'n';
        (void)!::write(tube[1], &c, 1);
        // The child never returns to the test code, and the mutex stays taken until a signal ends
        // the process.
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
    // A timeout is the answer that means someone else holds the lock; other failures have other
    // codes.
    EXPECT_EQ(DerniereErreur(), ERROR_TIMEOUT);
    // Killed without a chance to give it back: the kernel frees it.
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    // The child has been waited for, so its locks are gone. The same object that timed out can
    // take the mutex without being built again.
    EXPECT_TRUE(m.Prendre(1000));
    m.Rendre();
}

TEST_F(MutexNommeTest, ReentrantPourUnThreadExclusifEntreThreads) {
    MutexNomme m("Local\\Liste");
    ASSERT_TRUE(m.Prendre(0));
    ASSERT_TRUE(m.Prendre(0));
    // -1 is neither answer, so a thread that did not report would show.
    std::atomic<int> resultat{-1};
    std::thread([&] { resultat = m.Prendre(20) ? 1 : 0; }).join();
    EXPECT_EQ(resultat, 0);
    // Two takes need two returns: after the first one the mutex still belongs to this thread.
    m.Rendre();
    EXPECT_TRUE(m.EstPrisParCeThread());
    std::thread([&] { resultat = m.Prendre(20) ? 1 : 0; }).join();
    EXPECT_EQ(resultat, 0) << "still held once";
    m.Rendre();
    EXPECT_FALSE(m.EstPrisParCeThread());
    std::thread([&] {
        resultat = m.Prendre(20) ? 1 : 0;
        // The thread that took it gives it back itself, before it ends.
        if (resultat == 1) m.Rendre();
    }).join();
    EXPECT_EQ(resultat, 1);
}

TEST_F(MutexNommeTest, LesNomsGlobauxEtLocauxOntChacunLeurDossier) {
    MutexNomme global("Global\\ORVANNEAdmin 2024/FR");
    MutexNomme local("Local\\Instance");
    ASSERT_TRUE(global.Prendre(0));
    ASSERT_TRUE(local.Prendre(0));
    // The prefix only chooses the folder and is not part of the file name. Characters that do not
    // suit a file name are written as % and their hex code: the space becomes %20 and the slash
    // %2F, so the name cannot make a subfolder.
    EXPECT_EQ(global.CheminVerrou(),
              (FDossier / "machine/verrous/ORVANNEAdmin%202024%2FFR").string());
    EXPECT_EQ(local.CheminVerrou(), (FDossier / "run/velmont/verrous/Instance").string());
    struct stat infos {};
    ASSERT_EQ(::stat((FDossier / "machine/verrous").c_str(), &infos), 0);
    // In 01777 the sticky bit lets everyone add files while keeping users from deleting those of
    // others.
    EXPECT_EQ(infos.st_mode & 07777, 01777u) << "every account makes its locks there";
    global.Rendre();
    local.Rendre();
}

// A path that cannot be examined gives a value no mode can equal, since modes stop at 07777, so
// the comparison fails clearly. Links are not followed.
std::uint32_t Droits(const std::filesystem::path& AChemin) {
    struct stat infos {};
    return ::lstat(AChemin.c_str(), &infos) == 0 ? infos.st_mode & 07777 : 0xFFFFFFFFu;
}

// A umask for one test: the rights asked for must not depend on it.
class TMasqueTemporaire {
public:
    // umask returns the mask it replaces, which is kept for the destructor. The mask belongs to
    // the whole process, not to one thread.
    explicit TMasqueTemporaire(mode_t AMasque) : FAncien(::umask(AMasque)) {}
    ~TMasqueTemporaire() { ::umask(FAncien); }
    TMasqueTemporaire(const TMasqueTemporaire&) = delete;
    TMasqueTemporaire& operator=(const TMasqueTemporaire&) = delete;

private:
    mode_t FAncien;
};

TEST_F(MutexNommeTest, LeDossierMachineEtSesVerrousSontOuvertsATousLesComptes) {
    // This mask would cut a file asked for as 0666 down to 0600 and a parent folder from 0755 to
    // 0700, so the expected modes hold only if they are set explicitly.
    const TMasqueTemporaire masque(077);
    struct Cas {
        const char* Nom;
        int DroitsAvant;  // -1: no folder yet
    };
    // One case starts with nothing, two start with folders too closed for other accounts, and one
    // is already right and must stay as it is.
    const Cas cas[] = {{"absent", -1},
                       {"laisse-0755-par-une-version-precedente", 0755},
                       {"prive", 0700},
                       {"deja-partage", 01777}};
    for (const Cas& c : cas) {
        const auto dossier = FDossier / c.Nom / "verrous";
        if (c.DroitsAvant >= 0) {
            std::filesystem::create_directories(dossier);
            // chmod sets the exact starting mode, which the mask would have changed at creation.
            ASSERT_EQ(::chmod(dossier.c_str(), static_cast<mode_t>(c.DroitsAvant)), 0);
        }
        DefinirDossierVerrousMachine(dossier.string());
        MutexNomme m("Global\\Nouveau");
        ASSERT_TRUE(m.Prendre(0)) << c.Nom << ": " << DerniereErreur();
        EXPECT_EQ(Droits(dossier), 01777u) << c.Nom;
        EXPECT_EQ(Droits(dossier / "Nouveau"), 0666u) << c.Nom;
        if (c.DroitsAvant < 0) {
            // Only this case lets the mutex make the parent. Other accounts need to pass through
            // it but not to write in it.
            EXPECT_EQ(Droits(FDossier / c.Nom), 0755u) << "a parent made";
        }
        m.Rendre();
    }
}

// What stands where the folder or a lock file should be, and cannot be
// trusted with a lock: the mutex is not taken, and the error says why
// rather than that someone holds it.
TEST_F(MutexNommeTest, UnVerrouImpossibleDonneLaRaisonSansAccuserUnDetenteur) {
    const auto ailleurs = FDossier.Dossier("ailleurs");
    const auto cible = FDossier.Ecrire("ailleurs/cible", "intacte");
    struct Cas {
        const char* Nom;
        // Receives the path that will be the machine folder and puts the obstacle there before any
        // mutex looks at it.
        std::function<void(const std::filesystem::path& ADossier)> Preparer;
        CodeErreur Erreur;
    };
    // A wrong object in place of the folder gives ERROR_DIRECTORY, one in place of the lock file
    // ERROR_ACCESS_DENIED. The first case makes its path relative because FDossier.Ecrire takes
    // names inside the temporary folder.
    const std::vector<Cas> cas = {
        {"un fichier a la place du dossier",
         [&](const auto& d) { FDossier.Ecrire(d.lexically_relative(FDossier.Chemin()).string()); },
         ERROR_DIRECTORY},
        {"un lien a la place du dossier",
         [&](const auto& d) {
             // Only the parent is made, since the link itself has to take the last name of the
             // path.
             std::filesystem::create_directories(d.parent_path());
             std::filesystem::create_directory_symlink(ailleurs, d);
         },
         ERROR_DIRECTORY},
        {"un lien a la place du verrou",
         [&](const auto& d) {
             std::filesystem::create_directories(d);
             std::filesystem::create_symlink(cible, d / "Nom");
         },
         ERROR_ACCESS_DENIED},
        {"une file a la place du verrou",
         [&](const auto& d) {
             std::filesystem::create_directories(d);
             // Opening a FIFO can block until someone opens the other end, so the refusal must
             // come without being caught in that wait.
             ASSERT_EQ(::mkfifo((d / "Nom").c_str(), 0666), 0);
         },
         ERROR_ACCESS_DENIED},
        {"un dossier a la place du verrou",
         [&](const auto& d) { std::filesystem::create_directories(d / "Nom"); },
         ERROR_ACCESS_DENIED},
    };
    int rang = 0;
    for (const Cas& c : cas) {
        // Every case gets its own folder, cas1/verrous, cas2/verrous and so on, so that no
        // obstacle is left for the next one.
        const auto dossier = FDossier / ("cas" + std::to_string(++rang)) / "verrous";
        c.Preparer(dossier);
        DefinirDossierVerrousMachine(dossier.string());
        MutexNomme m("Global\\Nom");
        EXPECT_FALSE(m.Prendre(0)) << c.Nom;
        EXPECT_EQ(DerniereErreur(), c.Erreur) << c.Nom;
        // The path is known even after a failure, which lets a caller name the file in its
        // message.
        EXPECT_EQ(m.CheminVerrou(), (dossier / "Nom").string()) << c.Nom;
        EXPECT_FALSE(m.EstPrisParCeThread()) << c.Nom;
    }
    EXPECT_FALSE(std::filesystem::exists(ailleurs / "Nom")) << "nothing made through a link";
    std::string contenu;
    std::getline(std::ifstream(cible), contenu);
    EXPECT_EQ(contenu, "intacte");
    // Setting the lock mode 0666 through the link would have changed this file.
    EXPECT_EQ(Droits(cible) & 0777, 0644u) << "never changed through a link";
}

TEST_F(MutexNommeTest, UnDossierMachineDUnAutreCompteNEstPasUtilise) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root to give a folder away";
    const auto dossier = FDossier.Dossier("machine/verrous");
    // Root could write in this folder whoever owns it, so the refusal below comes from checking
    // the owner, not from the file system.
    ASSERT_EQ(::chown(dossier.c_str(), tests::kUidAutre, tests::kUidAutre), 0);
    MutexNomme m("Global\\Nom");
    EXPECT_FALSE(m.Prendre(0));
    EXPECT_EQ(DerniereErreur(), ERROR_ACCESS_DENIED);
    // The refusal comes before any lock file is made.
    EXPECT_FALSE(std::filesystem::exists(dossier / "Nom"));
}

// Root made the folder as an older version did (0755) and a lock file of
// that time (0644); once root used it, another account makes new locks
// there, takes the old ones and root's, and meets a holder of root's on the
// same lock.
TEST_F(MutexNommeTest, UnAutreCompteFaitEtPrendSesVerrousDansLeDossierMachine) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root to switch accounts";
    // The other account must be able to cross every folder on the way, or it would fail before
    // reaching the locks.
    ASSERT_EQ(::chmod(FDossier.Chemin().c_str(), 0755), 0);
    const auto dossier = FDossier.Dossier("machine/verrous");
    ASSERT_EQ(::chmod((FDossier / "machine").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dossier.c_str(), 0755), 0);
    FDossier.Ecrire("machine/verrous/Ancien", "");
    ASSERT_EQ(::chmod((dossier / "Ancien").c_str(), 0644), 0);
    {
        // Root's first use opens the folder to all and leaves a lock file behind, free but owned
        // by root.
        MutexNomme connu("Global\\Connu");
        ASSERT_TRUE(connu.Prendre(0));
        connu.Rendre();
    }
    EXPECT_EQ(Droits(dossier), 01777u) << "corrected by root's first use";
    const pid_t detenteur = EnfantQuiTient("Global\\Tenu");
    ASSERT_GT(detenteur, 0);

    const auto r = tests::ExecuterCommeAutreUtilisateur({}, [] {
        std::string compte;
        for (const char* nom :
             {"Global\\Nouveau", "Global\\Ancien", "Global\\Connu", "Global\\Tenu"}) {
            MutexNomme m(nom);
            const bool pris = m.Prendre(0);
            // Skips the seven characters of "Global\". The error is read only when the take
            // failed, and tells a lock that is held from one that is refused.
            compte += std::string(nom + 7) + "=" +
                      (pris                                ? "pris"
                       : DerniereErreur() == ERROR_TIMEOUT ? "tenu"
                                                           : "refuse") +
                      " ";
            if (pris) m.Rendre();
        }
        return compte;
    });
    ::kill(detenteur, SIGKILL);
    ::waitpid(detenteur, nullptr, 0);
    // Checked only after the holder has been killed and waited for, so a failure here leaves no
    // child behind.
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "Nouveau=pris Ancien=pris Connu=pris Tenu=tenu ");
    // Made by the other account, yet open to all, so root can take it in turn.
    EXPECT_EQ(Droits(dossier / "Nouveau"), 0666u);
    EXPECT_EQ(Droits(dossier / "Ancien"), 0644u) << "another's file is not changed";
}

TEST_F(MutexNommeTest, LaCasseDistingueDeuxNoms) {
    MutexNomme a("Global\\abc");
    MutexNomme b("Global\\ABC");
    ASSERT_TRUE(a.Prendre(0));
    std::atomic<bool> pris{false};
    // The second name is tried from another thread: if both names meant one lock, re-entry would
    // let the same thread through and hide it.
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
    // One return too many must not leave the count below zero or disturb the state; the mutex
    // simply stays free.
    m.Rendre();
    EXPECT_FALSE(m.EstPrisParCeThread());
}

}  // namespace
}  // namespace vx::plateforme
