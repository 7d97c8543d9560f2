/*
 * Checks the process identifiers, the login session and the debugger helpers against the real
 * kernel, forking a child where a second process is needed. A child reports through its exit
 * status, or through a byte in a pipe when tracing is refused, and leaves with _exit so that it
 * does not go on to run the tests itself. The tracing test depends on its order: the child asks to
 * be traced and stops, then the parent waits, resumes it and waits again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/debogage/Debogueur.h"
#include "platform/processus/Processus.h"

namespace vx::plateforme {
namespace {

TEST(Processus, IdentifiantsDuProcessusCourant) {
    EXPECT_EQ(IdentifiantProcessus(), ::getpid());
    EXPECT_EQ(IdentifiantUtilisateur(), ::geteuid());
}

TEST(Processus, LaSessionEstCelleDesProcessusDeLaMemeConnexion) {
    const std::uint32_t session = IdentifiantSessionConnexion();
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    // The comparison is made in the child, since a failed expectation there would not reach the
    // parent's results.
    if (enfant == 0) ::_exit(IdentifiantSessionConnexion() == session ? 0 : 1);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

// A child that is not traced, then traced by this process, reports it; its
// breakpoint stops it in the tracer, which lets it go on.
TEST(Debogueur, PresenceEtPointArretSousUnTraceur) {
    EXPECT_FALSE(DebogueurPresent());
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::close(tube[0]);
        // Asked before PTRACE_TRACEME, so that an answer that is true from the start makes the
        // child exit with 1.
        const bool avant = DebogueurPresent();
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            const char refus = 'r';
            (void)!::write(tube[1], &refus, 1);
            ::_exit(2);
        }
        const bool pendant = DebogueurPresent();
        PointArret();
        ::_exit(!avant && pendant ? 0 : 1);
    }
    ::close(tube[1]);
    int statut = 0;
    // A traced child's stop ends this wait without WUNTRACED, so the status may be a stop or an
    // exit.
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    char refus = 0;
    // The exit is tested first: a stopped child still holds the pipe's writing end, and reading
    // would block for good.
    if (WIFEXITED(statut) && ::read(tube[0], &refus, 1) == 1) {
        ::close(tube[0]);
        GTEST_SKIP() << "tracing is not allowed here";
    }
    ::close(tube[0]);
    ASSERT_TRUE(WIFSTOPPED(statut));
    EXPECT_EQ(WSTOPSIG(statut), SIGTRAP);
    // The null data means no signal is passed on; delivering SIGTRAP would end the child by
    // default.
    ASSERT_EQ(::ptrace(PTRACE_CONT, enfant, nullptr, nullptr), 0);
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

TEST(Debogueur, LaSortieEstUneLigneSurLErreurStandard) {
    ::testing::internal::CaptureStderr();
    EcrireSortieDebogueur("Assertion non valide a.cpp(7) :m");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Assertion non valide a.cpp(7) :m\n");
}

}  // namespace
}  // namespace vx::plateforme
