// Datagram sockets on loopback: a datagram goes whole with its sender, a
// datagram too long for the buffer is told apart, an empty socket says so.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>

#include <array>
#include <cstring>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/SocketsUdp.h"

namespace vx::plateforme {
namespace {

struct SocketLie {
    DescripteurPossede Socket;
    AdresseSocket Adresse{};
    int Longueur = 0;
};

SocketLie LierSurBoucleLocale() {
    SocketLie s;
    EXPECT_EQ(CreerSocketUdp(AF_INET, s.Socket), ERROR_SUCCESS);
    AdresseSocket a{};
    int l = 0;
    EXPECT_TRUE(TexteEnAdresseSocket(AF_INET, "127.0.0.1", a, l));
    EXPECT_EQ(LierSocket(s.Socket.Valeur(), a, l), ERROR_SUCCESS);
    EXPECT_EQ(AdresseLocaleSocket(s.Socket.Valeur(), s.Adresse, s.Longueur), ERROR_SUCCESS);
    return s;
}

void AttendreLecture(DescripteurSocket ASocket) {
    pollfd p{ASocket, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
}

TEST(SocketsUdp, UnDatagrammeArriveEntierAvecSonExpediteur) {
    SocketLie a = LierSurBoucleLocale();
    SocketLie b = LierSurBoucleLocale();
    const char texte[] = "question";
    ASSERT_EQ(EnvoyerDatagramme(a.Socket.Valeur(), texte, 8, b.Adresse, b.Longueur), 8);
    AttendreLecture(b.Socket.Valeur());
    std::array<char, 64> tampon{};
    AdresseSocket expediteur{};
    int longueur = 0;
    ASSERT_EQ(
        RecevoirDatagramme(b.Socket.Valeur(), tampon.data(), tampon.size(), expediteur, longueur),
        8);
    EXPECT_EQ(std::memcmp(tampon.data(), texte, 8), 0);
    EXPECT_EQ(longueur, a.Longueur);
    EXPECT_EQ(std::memcmp(&expediteur, &a.Adresse, static_cast<std::size_t>(longueur)), 0);

    // Nothing more is waiting.
    EXPECT_EQ(
        RecevoirDatagramme(b.Socket.Valeur(), tampon.data(), tampon.size(), expediteur, longueur),
        -1);
    EXPECT_EQ(DerniereErreur(), WSAEWOULDBLOCK);
}

TEST(SocketsUdp, UnDatagrammeTropLongEstSignaleEtConsomme) {
    SocketLie a = LierSurBoucleLocale();
    SocketLie b = LierSurBoucleLocale();
    std::array<char, 100> long_{};
    ASSERT_EQ(
        EnvoyerDatagramme(a.Socket.Valeur(), long_.data(), long_.size(), b.Adresse, b.Longueur),
        100);
    ASSERT_EQ(EnvoyerDatagramme(a.Socket.Valeur(), long_.data(), 10, b.Adresse, b.Longueur), 10);
    AttendreLecture(b.Socket.Valeur());
    std::array<char, 10> tampon{};
    AdresseSocket expediteur{};
    int longueur = 0;
    EXPECT_EQ(
        RecevoirDatagramme(b.Socket.Valeur(), tampon.data(), tampon.size(), expediteur, longueur),
        -1);
    EXPECT_EQ(DerniereErreur(), WSAEMSGSIZE);
    // The next one fits exactly: it is received as such.
    AttendreLecture(b.Socket.Valeur());
    EXPECT_EQ(
        RecevoirDatagramme(b.Socket.Valeur(), tampon.data(), tampon.size(), expediteur, longueur),
        10);
}

}  // namespace
}  // namespace vx::plateforme
