// The socket and pipe calls the channels make: each answers its code.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Sockets.h"
#include "platform/tubes/Tubes.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"

namespace vx::plateforme {
namespace {

// The address text names no port, so the kernel picks one at the bind. Reading the local address
// back is how it is learnt, hence the check for a port other than 0.
TEST(AppelsSockets, CreerLierLireLesAdressesFermer) {
    DescripteurPossede socket;
    ASSERT_EQ(CreerSocketTcp(AF_INET, socket), ERROR_SUCCESS);
    ASSERT_TRUE(socket);
    AdresseSocket adresse{};
    int longueur = 0;
    ASSERT_TRUE(TexteEnAdresseSocket(AF_INET, "127.0.0.1", adresse, longueur));
    ASSERT_EQ(LierSocket(socket.Valeur(), adresse, longueur), ERROR_SUCCESS);
    // Bound twice: the system's refusal, as a Winsock code.
    EXPECT_EQ(LierSocket(socket.Valeur(), adresse, longueur), CodeSocketDepuisErrno(EINVAL));

    AdresseSocket locale{};
    int longueurLocale = 0;
    ASSERT_EQ(AdresseLocaleSocket(socket.Valeur(), locale, longueurLocale), ERROR_SUCCESS);
    // 16 is the size of sockaddr_in: the length answered is that of the address family, not of the
    // larger storage that receives it.
    EXPECT_EQ(longueurLocale, 16);
    EXPECT_EQ(locale.ss_family, AF_INET);
    EXPECT_NE(reinterpret_cast<const sockaddr_in&>(locale).sin_port, 0);
    AdresseSocket distante{};
    int longueurDistante = 0;
    EXPECT_EQ(AdresseDistanteSocket(socket.Valeur(), distante, longueurDistante), WSAENOTCONN);

    // Lacher takes the number out of its owner, so the destructor does not close it again. Nothing
    // may open a descriptor from here to the end of the test: the kernel could hand out the same
    // number, and the calls expected to fail would reach the new file.
    const int d = socket.Lacher();
    EXPECT_EQ(FermerSocket(d), ERROR_SUCCESS);
    EXPECT_EQ(FermerSocket(d), WSAENOTSOCK);
    EXPECT_EQ(AdresseLocaleSocket(d, locale, longueurLocale), WSAENOTSOCK);
}

TEST(AppelsSockets, UneFamilleInconnueEstRefusee) {
    DescripteurPossede socket;
    // A refused creation must leave the owner empty, as the next line checks.
    EXPECT_EQ(CreerSocketTcp(12345, socket), CodeSocketDepuisErrno(EAFNOSUPPORT));
    EXPECT_FALSE(socket);
}

TEST(AppelsSockets, DeconnecterTermineLaConnexionQueDAutresTiennentEncore) {
    std::uint16_t port = 0;
    const DescripteurPossede ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute);
    DescripteurPossede nous = tests::ConnecterTcpBoucle(port);
    ASSERT_TRUE(nous);
    const DescripteurPossede pair = tests::AccepterClient(ecoute.Valeur());
    ASSERT_TRUE(pair);
    // Another holder of the socket's file, as a poll asleep on it is one.
    const DescripteurPossede copie(::dup(nous.Valeur()));
    ASSERT_TRUE(copie);
    // The copy keeps the socket's file open, so closing our descriptor alone would not end the
    // connection. The disconnection has to come first, while the descriptor is still valid.
    EXPECT_EQ(DeconnecterSocket(nous.Valeur()), ERROR_SUCCESS);
    EXPECT_EQ(FermerSocket(nous.Lacher()), ERROR_SUCCESS);
    // The end of the stream makes the peer readable, and recv then answers 0. The poll bounds the
    // wait to five seconds, and MSG_DONTWAIT keeps recv from blocking.
    pollfd attendu{pair.Valeur(), POLLIN, 0};
    ASSERT_EQ(::poll(&attendu, 1, 5000), 1) << "the peer never saw the end";
    char octet;
    EXPECT_EQ(::recv(pair.Valeur(), &octet, 1, MSG_DONTWAIT), 0) << errno;

    // Never connected: nothing to end. Closed: not a socket any more.
    DescripteurPossede seul;
    ASSERT_EQ(CreerSocketTcp(AF_INET, seul), ERROR_SUCCESS);
    EXPECT_EQ(DeconnecterSocket(seul.Valeur()), ERROR_SUCCESS);
    const int d = seul.Lacher();
    EXPECT_EQ(FermerSocket(d), ERROR_SUCCESS);
    EXPECT_EQ(DeconnecterSocket(d), WSAENOTSOCK);
}

TEST(AppelsTubes, LeFichierNEstSupprimeQueSIlEstEncoreLeMeme) {
    const tests::TDossierTemporaire dossier;
    const std::string chemin = dossier.Ecrire("tube").string();
    std::uint64_t inode = 0;
    ASSERT_EQ(InodeFichierTube(chemin, inode), ERROR_SUCCESS);
    EXPECT_NE(inode, 0u);
    // inode + 1 plays the number of a file since replaced by another. The answer is the same as
    // for a missing file, and the file in place must survive.
    EXPECT_EQ(SupprimerFichierTube(chemin, inode + 1), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(std::filesystem::exists(chemin));
    EXPECT_EQ(SupprimerFichierTube(chemin, inode), ERROR_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(chemin));
    EXPECT_EQ(InodeFichierTube(chemin, inode), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SupprimerFichierTube(chemin, inode), ERROR_FILE_NOT_FOUND);
}

TEST(AppelsTubes, DeconnecterPuisFermer) {
    THandle place = INVALID_HANDLE_VALUE;
    ASSERT_EQ(CreerPlaceInstance(place), ERROR_SUCCESS);
    // No client ever reached it: nothing to disconnect, and no failure.
    EXPECT_EQ(DeconnecterTube(place), ERROR_SUCCESS);
    EXPECT_EQ(FermerTube(place), ERROR_SUCCESS);
    // EBADF is certain only while the closed number stays unused, so nothing is opened after the
    // close.
    EXPECT_EQ(FermerTube(place), CodeDepuisErrno(EBADF));
    EXPECT_EQ(DeconnecterTube(place), CodeDepuisErrno(EBADF));
}

}  // namespace
}  // namespace vx::plateforme
