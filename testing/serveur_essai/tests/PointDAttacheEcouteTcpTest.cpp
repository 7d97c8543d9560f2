// The test server's TCP end point on its own port: what closing one of its
// channels does to the client on the other side.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/reacteur/PortTerminaison.h"
#include "testing/PairsBruts.h"
#include "testing/SommeilSurDescripteur.h"
#include "testing/serveur_essai/PointDAttacheEcouteTcp.h"

namespace vx::essai {
namespace {

namespace P = plateforme;

// Whether the socket reads the end of its stream (or its reset) within
// ADelaiMs.
bool FinDeFluxLue(int ASocket, int ADelaiMs) {
    pollfd attendu{ASocket, POLLIN, 0};
    if (::poll(&attendu, 1, ADelaiMs) != 1) return false;
    char c;
    const ssize_t n = ::recv(ASocket, &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

class PointDAttacheEcouteTcp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Point->Initialiser(Port), P::ERROR_SUCCESS); }
    void TearDown() override {
        EXPECT_EQ(Point->Finaliser(), P::ERROR_SUCCESS);
        // Drains what the closes aborted.
        P::Completion c;
        while (Port.Attendre(0, c)) {
        }
    }

    P::PortTerminaison Port;
    RefPtr<TPointDAttacheEcouteTcp> Point = Creer<TPointDAttacheEcouteTcp>(0);
    P::Overlapped Ouverture;
};

// The server's main loop reads a lone client's channel itself: it sleeps in
// a poll on the socket when the communication thread closes the channel.
TEST_F(PointDAttacheEcouteTcp, FermerUnCanalTermineLaConnexionDuClientPendantUnPollSurLui) {
    P::THandle place = P::INVALID_HANDLE_VALUE;
    ASSERT_EQ(Point->OuvrirCanal(Port, &Ouverture, place), P::ERROR_IO_PENDING);
    const P::DescripteurPossede client = tests::ConnecterTcpBoucle(Point->Port());
    ASSERT_TRUE(client);
    P::Completion acceptation;
    ASSERT_TRUE(Port.Attendre(10000, acceptation));
    ASSERT_EQ(acceptation.PtrOverlapped, &Ouverture);
    ASSERT_EQ(acceptation.Code, P::ERROR_SUCCESS);

    tests::TSommeilSurDescripteur sommeil(static_cast<int>(place));
    ASSERT_TRUE(sommeil.Endormi());
    EXPECT_EQ(Point->FermerCanal(place), P::ERROR_SUCCESS);
    // Not once the poll wakes, which nothing else would make it do.
    EXPECT_TRUE(FinDeFluxLue(client.Valeur(), 5000));
}

// A channel's place no client took yet (the end point's stop closes the
// waiting ones): nothing to end, and no error.
TEST_F(PointDAttacheEcouteTcp, UnePlaceQuAucunClientNAPriseSeFermeSansErreur) {
    P::THandle place = P::INVALID_HANDLE_VALUE;
    ASSERT_EQ(Point->OuvrirCanal(Port, &Ouverture, place), P::ERROR_IO_PENDING);
    EXPECT_EQ(Point->FermerCanal(place), P::ERROR_SUCCESS);
    P::Completion abandon;
    ASSERT_TRUE(Port.Attendre(0, abandon));
    EXPECT_EQ(abandon.PtrOverlapped, &Ouverture);
    EXPECT_EQ(abandon.Code, P::ERROR_OPERATION_ABORTED);
}

}  // namespace
}  // namespace vx::essai
