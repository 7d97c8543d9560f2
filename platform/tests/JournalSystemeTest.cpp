/*
 * Binds a datagram socket in a temporary folder, points the log writer at it, and reads back what
 * the writer sent. Each test opens a source, writes an entry through it and checks the frame that
 * arrives: priority, date, source name, pid and text. The socket must be bound before a source
 * opens, because opening fails when nothing listens at the path. The restart helper puts a new
 * socket at the same path to see whether an open source finds it again.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/journal/JournalSysteme.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::plateforme {
namespace {

// A log daemon of our own: a datagram socket in a temporary folder, made
// the log's socket for the test.
class JournalSysteme : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        FChemin = (FDossier / "log").string();
        FEcoute = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(FEcoute, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, FChemin.c_str());
        ASSERT_EQ(::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        Regler(&DefinirSocketJournalSysteme, &SocketJournalSysteme, FChemin);
    }
    void TearDown() override {
        if (FEcoute >= 0) ::close(FEcoute);
    }
    // Takes one datagram per call and never waits. An empty answer means that nothing was queued.
    std::string Recevoir() {
        char tampon[4096];
        const ssize_t n = ::recv(FEcoute, tampon, sizeof tampon, MSG_DONTWAIT);
        return n < 0 ? std::string() : std::string(tampon, static_cast<std::size_t>(n));
    }
    // Closing a Unix socket leaves its file in place, and a second bind on that path would then
    // fail, so the file is unlinked before SetUp runs again.
    void Redemarrer() {
        ::close(FEcoute);
        ::unlink(FChemin.c_str());
        // The descriptor is already closed; -1 keeps TearDown from closing it again if SetUp stops
        // early.
        FEcoute = -1;
        SetUp();
    }

    tests::TDossierTemporaire FDossier;
    std::string FChemin;
    int FEcoute = -1;
};

TEST_F(JournalSysteme, UneEntreeParDatagrammeAvecSourceEtPriorite) {
    SourceJournalSysteme source;
    ASSERT_TRUE(source.Ouvrir("Console 2025"));
    ASSERT_TRUE(source.Ecrire(TypeEvenementSysteme::Erreur, 0, 1, "Application\r\nA\r\nB\r\n"));
    const std::string trame = Recevoir();
    // The priority 11 is LOG_USER (8) with LOG_ERR (3). The day is padded with a space and the
    // seconds may reach 60. Each CR LF has become LF, and the last one is gone.
    const std::regex forme(
        R"(<11>[A-Z][a-z]{2} [ 1-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] Console 2025\[)" +
        std::to_string(::getpid()) + R"(\]: Application\nA\nB)");
    EXPECT_TRUE(std::regex_match(trame, forme)) << trame;
}

// Audit entries go to LOG_AUTHPRIV, the others to LOG_USER: a failed audit gives 80 + 4 = 84, a
// warning 8 + 4 = 12.
TEST_F(JournalSysteme, PrioritesParType) {
    struct Cas {
        TypeEvenementSysteme Type;
        int Priorite;
    };
    const Cas cas[] = {
        {TypeEvenementSysteme::Erreur, LOG_USER | LOG_ERR},
        {TypeEvenementSysteme::Avertissement, LOG_USER | LOG_WARNING},
        {TypeEvenementSysteme::Information, LOG_USER | LOG_INFO},
        {TypeEvenementSysteme::SuccesAudit, LOG_AUTHPRIV | LOG_INFO},
        {TypeEvenementSysteme::EchecAudit, LOG_AUTHPRIV | LOG_WARNING},
    };
    SourceJournalSysteme source;
    ASSERT_TRUE(source.Ouvrir("S"));
    for (const Cas& c : cas) {
        EXPECT_EQ(PrioriteSyslog(c.Type), c.Priorite);
        ASSERT_TRUE(source.Ecrire(c.Type, 0, 1, "m"));
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix of the frame.
        EXPECT_EQ(Recevoir().rfind("<" + std::to_string(c.Priorite) + ">", 0), 0u);
    }
}

TEST_F(JournalSysteme, LesFinsDeLigneDuMessage) {
    SourceJournalSysteme source;
    ASSERT_TRUE(source.Ouvrir("S"));
    // A lone CR also ends a line, blank lines inside the message stay, and the ones at its end go.
    // An empty message still sends a frame, with nothing after the header.
    const std::pair<std::string, std::string> cas[] = {
        {"a\rb", "a\nb"}, {"a\r\n\r\nb", "a\n\nb"}, {"a\nb\n\n", "a\nb"}, {"", ""}};
    for (const auto& [message, attendu] : cas) {
        ASSERT_TRUE(source.Ecrire(TypeEvenementSysteme::Information, 0, 1, message));
        const std::string trame = Recevoir();
        const std::size_t p = trame.find("]: ");
        ASSERT_NE(p, std::string::npos);
        EXPECT_EQ(trame.substr(p + 3), attendu);
    }
}

TEST_F(JournalSysteme, SansDemonLOuvertureEchoue) {
    DefinirSocketJournalSysteme((FDossier / "personne").string());
    SourceJournalSysteme source;
    EXPECT_FALSE(source.Ouvrir("S"));
    EXPECT_FALSE(source.EstOuverte());
    EXPECT_FALSE(source.Ecrire(TypeEvenementSysteme::Erreur, 0, 1, "m"));
}

TEST_F(JournalSysteme, UnDemonRedemarreEstRetrouve) {
    SourceJournalSysteme source;
    ASSERT_TRUE(source.Ouvrir("S"));
    Redemarrer();
    // Ouvrir is not called again: Ecrire itself must reach the new socket, and this very message
    // must arrive.
    ASSERT_TRUE(source.Ecrire(TypeEvenementSysteme::Information, 0, 1, "apres"));
    EXPECT_NE(Recevoir().find("]: apres"), std::string::npos);
}

}  // namespace
}  // namespace vx::plateforme
