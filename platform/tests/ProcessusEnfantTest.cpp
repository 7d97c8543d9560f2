/*
 * Launches real programs, mostly /bin/sh scripts, and checks exit codes, arguments, launch errors,
 * termination and the collection of ended children. The handle from a launch goes to CodeFinal,
 * which waits and then reads the code, and is finally closed with FermerHandle. The later tests
 * also watch the same child from outside, by its process number, through /proc, waitid and
 * waitpid. A child must be collected exactly once, by the layer under test, so the helpers that
 * look at it never reap it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/LigneCommandeProcessus.h"
#include "platform/processus/ProcessusEnfant.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

// A file that cannot be opened gives an empty string. EtatProcessus relies on this to tell that a
// process is gone.
std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Waits for the child's end without limit and gives its exit code.
std::uint32_t CodeFinal(THandle AHandle) {
    // The wait has to come first: read while the child still runs, the code would be STILL_ACTIVE.
    ProcessusAttendable p(AHandle);
    EXPECT_EQ(AttendreObjet(p, kDelaiInfini), 0);
    std::uint32_t code = 0;
    EXPECT_TRUE(CodeSortieProcessus(AHandle, code));
    return code;
}

// The word "sh" after the script becomes $0, so AArguments start at $1 and "$@" yields exactly
// those. Without it the first argument would be swallowed as the script's name.
THandle LancerShell(const std::string& AScript, std::vector<std::string> AArguments = {},
                    const std::string& ADossier = {}) {
    std::vector<std::string> arguments{"-c", AScript, "sh"};
    arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
    return LancerProcessus({"/bin/sh", arguments, ADossier});
}

TEST(ProcessusEnfant, LeCodeDeSortieEstCeluiDuProgramme) {
    // 255 is the largest value that an exit status of eight bits can hold.
    for (const int code : {0, 7, 255}) {
        const THandle h = LancerShell("exit " + std::to_string(code));
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_EQ(CodeFinal(h), static_cast<std::uint32_t>(code));
        // The status stays readable while the handle is open.
        std::uint32_t encore = 0;
        EXPECT_TRUE(CodeSortieProcessus(h, encore));
        EXPECT_EQ(encore, static_cast<std::uint32_t>(code));
        EXPECT_TRUE(FermerHandle(h));
    }
}

TEST(ProcessusEnfant, LesArgumentsArriventTelsQuels) {
    // These words would be split, expanded or run if a shell parsed them again on the way. The
    // script prints each one in brackets on its own line, so "a b" must give [a b] and the empty
    // word a visible []. The relative mots.txt also shows that the child started in the requested
    // folder.
    tests::TDossierTemporaire dossier;
    const std::vector<std::string> mots{"a b", "$HOME", "it's", "\"x\"",
                                        "",    "*",     "-c",   "; rm -rf /"};
    const THandle h = LancerShell("for m in \"$@\"; do printf '[%s]\\n' \"$m\"; done > mots.txt",
                                  mots, dossier.Chemin().string());
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CodeFinal(h), 0u);
    FermerHandle(h);
    std::string attendu;
    for (const std::string& m : mots) attendu += "[" + m + "]\n";
    EXPECT_EQ(Lire(dossier / "mots.txt"), attendu);
}

TEST(ProcessusEnfant, UnNomSansDossierEstChercheDansLePath) {
    // The name has no slash, so it can only be found through PATH.
    const THandle h = LancerProcessus({"true", {}, {}});
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CodeFinal(h), 0u);
    FermerHandle(h);
}

TEST(ProcessusEnfant, EchecsDeLancement) {
    tests::TDossierTemporaire dossier;
    const std::string nonExecutable = dossier.Ecrire("donnees.txt", "texte").string();
    struct Cas {
        DemandeLancement Demande;
        CodeErreur Attendu;
    };
    // Each failure must show at the launch itself, not as the exit code of a child. A missing
    // program, a file that may not be run and a missing working folder each have their own code.
    // The explicit length 3 keeps the zero byte inside the argument, which a C argument string
    // could not carry beyond "a".
    const Cas cas[] = {
        {{(dossier / "absent").string(), {}, {}}, ERROR_FILE_NOT_FOUND},
        {{"vx-programme-qui-n-existe-pas", {}, {}}, ERROR_FILE_NOT_FOUND},
        {{nonExecutable, {}, {}}, ERROR_ACCESS_DENIED},
        {{"/bin/sh", {}, (dossier / "pas-de-dossier").string()}, ERROR_DIRECTORY},
        {{"", {}, {}}, ERROR_INVALID_PARAMETER},
        {{"/bin/sh", {std::string("a\0b", 3)}, {}}, ERROR_INVALID_PARAMETER},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Demande.Programme);
        // Cleared before each launch, so that the code left by the previous case cannot pass for
        // this one's.
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_EQ(LancerProcessus(c.Demande), INVALID_HANDLE_VALUE);
        EXPECT_EQ(DerniereErreur(), c.Attendu);
    }
}

TEST(ProcessusEnfant, TerminerDonneLeCodeDemande) {
    const THandle h = LancerProcessus({"/bin/sleep", {"60"}, {}});
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::uint32_t code = 0;
    ASSERT_TRUE(CodeSortieProcessus(h, code));
    EXPECT_EQ(code, STILL_ACTIVE);
    ProcessusAttendable p(h);
    EXPECT_EQ(AttendreObjet(p, 0), kAttenteDelaiEcoule);
    // 1460 does not fit in an eight-bit exit status, which would keep only 180 (1460 less 5 *
    // 256). The requested code therefore has to be remembered on this side, not read from the
    // system.
    ASSERT_TRUE(TerminerProcessus(h, 1460));
    EXPECT_EQ(CodeFinal(h), 1460u);
    FermerHandle(h);
}

// The child is killed directly, outside the layer, so no code was requested. The signal number is
// added to 128, as shells do: SIGTERM is 15, which gives 143.
TEST(ProcessusEnfant, UnSignalVenuDAilleursDonne128PlusLeSignal) {
    const THandle h = LancerProcessus({"/bin/sleep", {"60"}, {}});
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_EQ(::kill(IdentifiantProcessusEnfant(h), SIGTERM), 0);
    EXPECT_EQ(CodeFinal(h), 128u + SIGTERM);
    FermerHandle(h);
}

TEST(ProcessusEnfant, TerminerUnEnfantDejaFiniGardeSonCode) {
    const THandle h = LancerShell("exit 3");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CodeFinal(h), 3u);
    // Terminating an ended child succeeds but changes nothing: the code stays 3 and does not
    // become 1460.
    EXPECT_TRUE(TerminerProcessus(h, 1460));
    std::uint32_t code = 0;
    EXPECT_TRUE(CodeSortieProcessus(h, code));
    EXPECT_EQ(code, 3u);
    FermerHandle(h);
}

TEST(ProcessusEnfant, UnHandleQuiNEstPasCeluiDUnEnfantEstRefuse) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    std::uint32_t code = 0;
    // The pipe's end is an open descriptor, so being open is not enough: the handle must be one
    // that came from a launch.
    for (const THandle h : {static_cast<THandle>(tube[0]), INVALID_HANDLE_VALUE}) {
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_FALSE(CodeSortieProcessus(h, code));
        EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
        EXPECT_FALSE(TerminerProcessus(h, 1));
        EXPECT_EQ(IdentifiantProcessusEnfant(h), 0);
    }
    ::close(tube[0]);
    ::close(tube[1]);
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie); 0 once the
// process is gone. The name in parentheses may hold blanks: the state is
// the first word after the last ')'.
char EtatProcessus(pid_t APid) {
    const std::string stat = Lire("/proc/" + std::to_string(APid) + "/stat");
    const std::size_t fin = stat.rfind(')');
    // Skips the parenthesis and the blank after it. For "12 (a) b) S 1" the last ')' is the one
    // after b, and the letter two places on is S. A missing file gives an empty text and so 0.
    return fin == std::string::npos || fin + 2 >= stat.size() ? 0 : stat[fin + 2];
}

// Waits, without collecting it, until the child has ended.
void AttendreZombie(pid_t APid) {
    siginfo_t infos{};
    // WNOWAIT leaves the child to be waited for, so the layer can still collect it afterwards.
    // Without WNOHANG the call blocks until the child has ended.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(APid), &infos, WEXITED | WNOWAIT), 0);
    ASSERT_EQ(EtatProcessus(APid), 'Z');
}

// No ended child lingers as a zombie, whichever way its caller lets it go.
TEST(ProcessusEnfant, AucunZombieNeResteApresLAttenteOuLaFermeture) {
    // One way of letting a child go. Terminer brings it to its end; FermeSansAttendre marks the
    // case where it is still a zombie when FermerHandle is called.
    struct Cas {
        const char* Nom;
        const char* Script;
        std::uint32_t Code;
        void (*Terminer)(THandle);
        bool FermeSansAttendre;
    };
    const Cas cas[] = {
        {"attente puis code", "exit 4", 4u, [](THandle h) { EXPECT_EQ(CodeFinal(h), 4u); }, false},
        {"fermeture sans attente", "exit 5", 5u,
         [](THandle h) { AttendreZombie(IdentifiantProcessusEnfant(h)); }, true},
        // "exec": a forked sleep would outlive the killed shell and hold
        // the test's output open for its minute.
        {"arret sur delai", "exec sleep 60", 1460u,
         [](THandle h) { EXPECT_TRUE(TerminerProcessus(h, 1460)); }, false},
        {"signal venu d'ailleurs", "exec sleep 60", 128u + SIGTERM,
         [](THandle h) {
             ASSERT_EQ(::kill(IdentifiantProcessusEnfant(h), SIGTERM), 0);
             EXPECT_EQ(CodeFinal(h), 128u + SIGTERM);
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const THandle h = LancerShell(c.Script);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        // Noted while the handle is open, since the checks after FermerHandle need the number.
        const pid_t pid = IdentifiantProcessusEnfant(h);
        ASSERT_GT(pid, 0);
        c.Terminer(h);
        // The case that terminates the child does not wait afterwards, so TerminerProcessus must
        // itself have collected it by the time it returns.
        if (!c.FermeSansAttendre) {
            // Collected while the handle is still open, the code kept.
            EXPECT_EQ(EtatProcessus(pid), 0);
            std::uint32_t code = 0;
            EXPECT_TRUE(CodeSortieProcessus(h, code));
            EXPECT_EQ(code, c.Code);
            EXPECT_EQ(IdentifiantProcessusEnfant(h), pid);
        }
        ASSERT_TRUE(FermerHandle(h));
        // In the case closed without a wait, this shows that FermerHandle collects a child that
        // has already ended.
        EXPECT_EQ(EtatProcessus(pid), 0);
        errno = 0;
        // ECHILD means the process is no longer a child to wait for, so it was really collected.
        // errno is cleared first so that an old value cannot match.
        EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

// A child whose handle was closed while it ran is collected by the next call
// after its end.
TEST(ProcessusEnfant, UnEnfantFermePendantQuIlTourneEstRamasseEnsuite) {
    // A plain pipe, without close-on-exec, so that the child inherits both ends. It must drop the
    // write end, or its own copy would keep its read from ever seeing the end of the stream.
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    // The child drops its copy of the write end, and ends when ours is closed.
    const THandle h =
        LancerShell("exec " + std::to_string(tube[1]) + ">&-; read x <&" + std::to_string(tube[0]));
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const pid_t pid = IdentifiantProcessusEnfant(h);
    ASSERT_GT(pid, 0);
    // Closing must not wait for the child, which ends only once the write end is closed further
    // down: a wait here would never finish.
    ASSERT_TRUE(FermerHandle(h));
    ::close(tube[0]);
    ::close(tube[1]);
    AttendreZombie(pid);
    std::uint32_t code = 0;
    // The call is refused, yet it is enough: ended children whose handle is already closed are
    // collected on the way, whatever handle is passed.
    CodeSortieProcessus(INVALID_HANDLE_VALUE, code);
    EXPECT_EQ(EtatProcessus(pid), 0);
    errno = 0;
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A handle closed behind this layer's back is no longer taken for the child,
// which is collected all the same.
TEST(ProcessusEnfant, UnHandleFermeSansLaCoucheEstOublie) {
    const THandle h = LancerShell("exit 0");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const pid_t pid = IdentifiantProcessusEnfant(h);
    AttendreZombie(pid);
    ASSERT_EQ(::close(static_cast<int>(h)), 0);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);  // likely takes the number back
    std::uint32_t code = 0;
    DefinirDerniereErreur(ERROR_SUCCESS);
    // The handle must be refused whether its number is now free or belongs to the pipe. The same
    // refused call also collects the child, as the state read below shows.
    EXPECT_FALSE(CodeSortieProcessus(h, code));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(EtatProcessus(pid), 0);
    ::close(tube[0]);
    ::close(tube[1]);
}

TEST(LigneCommandeProcessus, LePremierMotEstLeProgramme) {
    const std::vector<std::string>& mots = ArgumentsProcessus();
    ASSERT_FALSE(mots.empty());
    // Tied to the name of the test program: renaming that binary breaks this check.
    EXPECT_NE(mots[0].find("platform_tests"), std::string::npos);
}

}  // namespace
}  // namespace vx::plateforme
