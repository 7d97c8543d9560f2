/*
 * Exercises the TCP client end point on real loopback sockets, so no outside network is needed.
 * Ecouter opens a listener on a free port and writes back the address that the client then
 * connects to. Two tests run the end point under a communication thread through BoutTcp and judge
 * it by the list of events its subscriber noted. The other two call Initialiser, OuvrirCanal and
 * FermerCanal directly with their own completion port, in that order, and empty the port before it
 * goes out of scope.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <thread>

#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/Sockets.h"
#include "testing/SommeilSurDescripteur.h"
#include "transport/canaux/ThreadCommunication.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/tests/SupportCanaux.h"

namespace vx {
namespace {

using namespace tests;
using Lignes = std::vector<std::string>;
using plateforme::AdresseSocket;

// A loopback listener of the family on a port the system chooses; none when
// the family has no loopback here.
plateforme::DescripteurPossede Ecouter(int AFamille, AdresseSocket& AAdresse) {
    // Zeroing the whole storage also sets the port to 0, which is what makes the system choose one
    // in the bind below.
    AAdresse = {};
    int longueur;
    if (AFamille == AF_INET) {
        auto& a = reinterpret_cast<sockaddr_in&>(AAdresse);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        longueur = sizeof a;
    } else {
        auto& a = reinterpret_cast<sockaddr_in6&>(AAdresse);
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        longueur = sizeof a;
    }
    plateforme::DescripteurPossede s;
    // The steps run in this order and stop at the first failure. The last one overwrites AAdresse
    // with the bound address, so the caller gets the real port in place of 0. On failure the
    // result is empty and its Valeur() is negative, which is what callers test.
    if (plateforme::CreerSocketTcp(AFamille, s) != plateforme::ERROR_SUCCESS ||
        plateforme::LierSocket(s.Valeur(), AAdresse, longueur) != plateforme::ERROR_SUCCESS ||
        MettreEnEcoute(s.Valeur(), 4) != 0 ||
        plateforme::AdresseLocaleSocket(s.Valeur(), AAdresse, longueur) !=
            plateforme::ERROR_SUCCESS)
        return {};
    return s;
}

std::uint16_t Port(const AdresseSocket& AAdresse) {
    // The family decides which structure the storage is read as; the port is kept in network order
    // there.
    return ntohs(AAdresse.ss_family == AF_INET
                     ? reinterpret_cast<const sockaddr_in&>(AAdresse).sin_port
                     : reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_port);
}

using BoutTcp = Bout<TPointDAttacheClientSocket>;

// A refused connection must give exactly three events in order: the start, the error with its code
// in hexadecimal, and the closing of the socket.
TEST(PointDAttacheSockets, UnPortFermeDuBouclageDonneLErreurDeConnexion) {
    AdresseSocket adresse;
    plateforme::DescripteurPossede s = Ecouter(AF_INET, adresse);
    ASSERT_GE(s.Valeur(), 0);
    s.Reinitialiser();  // nobody listens there any more
    BoutTcp client(Creer<TPointDAttacheClientSocket>(adresse));
    // The condition is never true, so no event cuts the run short and the full list can be
    // compared afterwards.
    client.Servir([] { return false; });
    ASSERT_EQ(client.Abonne->Evenements.size(), 3u);
    EXPECT_EQ(client.Abonne->Evenements[0], "init");
    EXPECT_EQ(client.Abonne->Evenements[1],
              "erreur - Erreur de connexion (0x000004C9) : L'ordinateur distant a refusé la "
              "connexion réseau");
    // The socket made for the attempt is closed, though it was never open.
    EXPECT_EQ(client.Abonne->Evenements[2].rfind("fermeture ", 0), 0u);
}

// Checks framing, addresses and closing for both families. IPv4 loopback is required, while a
// machine without IPv6 loopback skips that turn.
TEST(PointDAttacheSockets, UnServeurDuBouclageEchangeDesMessagesEncadres) {
    for (int famille : {AF_INET, AF_INET6}) {
        AdresseSocket adresse;
        plateforme::DescripteurPossede ecoute = Ecouter(famille, adresse);
        if (ecoute.Valeur() < 0) {
            ASSERT_EQ(famille, AF_INET6) << "no IPv4 loopback";
            continue;  // no IPv6 loopback on this machine
        }
        // The server echoes one framed message, then closes.
        std::thread serveur([&] {
            // Reads 16 header bytes and the 5 of "hello", then sends the same 21 back unchanged.
            // Leaving the lambda destroys c, and that closing is what the client later sees as
            // "fermeture".
            const plateforme::DescripteurPossede c = AccepterClient(ecoute.Valeur());
            Octets enTete, contenu;
            if (c.Valeur() >= 0 && LireExactement(c.Valeur(), enTete, 16) &&
                LireExactement(c.Valeur(), contenu, 5)) {
                enTete.insert(enTete.end(), contenu.begin(), contenu.end());
                EcrireTout(c.Valeur(), enTete);
            }
        });
        BoutTcp client(Creer<TPointDAttacheClientSocket>(adresse));
        // Waiting for either outcome keeps a failed connection from being waited on as if it could
        // still open.
        client.Servir([&] { return client.AVu("ouverture") || client.AVu("erreur"); });
        ASSERT_TRUE(client.AVu("ouverture")) << client.Abonne->Evenements.back();
        const std::string& ouverture = client.Abonne->Evenements[1];
        // "ouverture " takes 10 characters, so the channel number starts at index 10 and runs to
        // the next space: in "ouverture 42 {" the space is at 12 and 2 characters are taken.
        const TCanal canal = std::stoull(ouverture.substr(10, ouverture.find(' ', 10) - 10));
        const std::string boucle = famille == AF_INET ? "127.0.0.1:" : "[::1]:";
        EXPECT_NE(
            ouverture.find("{\"type\":\"tcp\",\"role\":\"client\",\"localaddress\":\"" + boucle),
            std::string::npos)
            << ouverture;
        EXPECT_NE(ouverture.find("\"remoteaddress\":\"" + boucle + std::to_string(Port(adresse)) +
                                 "\",\"handle\":\"0x"),
                  std::string::npos)
            << ouverture;
        EXPECT_EQ(client.PointDAttache->AdresseLocale().ss_family, famille);
        // The last argument comes back in the "envoi" event checked below, beside the channel
        // number.
        client.Thread->DemanderEnvoiDonnees(canal, {'h', 'e', 'l', 'l', 'o'}, 1);
        client.Servir([&] { return client.AVu("fermeture"); });
        // The thread uses ecoute by reference, so it is joined before the listener is closed.
        serveur.join();
        ecoute.Reinitialiser();
        EXPECT_EQ(client.Abonne->Messages, (std::vector<Octets>{{'h', 'e', 'l', 'l', 'o'}}));
        EXPECT_TRUE(client.AVu("envoi " + std::to_string(canal) + " 1"));
        EXPECT_FALSE(client.AVu("erreur"));
    }
}

// One run allows one connection. A second open is no error: it returns 0 with an invalid handle,
// and Initialiser must be called again before another connection is made.
TEST(PointDAttacheSockets, UneSeuleConnexionParExecution) {
    AdresseSocket adresse;
    plateforme::DescripteurPossede ecoute = Ecouter(AF_INET, adresse);
    ASSERT_GE(ecoute.Valeur(), 0);
    RefPtr<TPointDAttacheClientSocket> pointDAttache(Creer<TPointDAttacheClientSocket>(adresse));
    plateforme::PortTerminaison port;
    plateforme::Overlapped ov;
    ASSERT_EQ(pointDAttache->Initialiser(port), 0u);
    plateforme::THandle premier = plateforme::INVALID_HANDLE_VALUE,
                        second = plateforme::INVALID_HANDLE_VALUE;
    // A loopback connection may finish at once or stay pending, so both codes are accepted.
    const std::uint32_t code = pointDAttache->OuvrirCanal(port, &ov, premier);
    EXPECT_TRUE(code == 0 || code == plateforme::ERROR_IO_PENDING) << code;
    EXPECT_NE(premier, plateforme::INVALID_HANDLE_VALUE);
    EXPECT_EQ(pointDAttache->OuvrirCanal(port, &ov, second), 0u);
    EXPECT_EQ(second, plateforme::INVALID_HANDLE_VALUE);
    EXPECT_EQ(pointDAttache->FermerCanal(premier), 0u);
    ASSERT_EQ(pointDAttache->Initialiser(port), 0u);
    const std::uint32_t nouveau = pointDAttache->OuvrirCanal(port, &ov, second);
    EXPECT_TRUE(nouveau == 0 || nouveau == plateforme::ERROR_IO_PENDING) << nouveau;
    EXPECT_NE(second, plateforme::INVALID_HANDLE_VALUE);
    EXPECT_EQ(pointDAttache->FermerCanal(second), 0u);
    EXPECT_EQ(pointDAttache->FermerCanal(plateforme::INVALID_HANDLE_VALUE), 0u);
    // Drains the aborted connects.
    plateforme::Completion c;
    while (port.Attendre(0, c)) {
    }
    ecoute.Reinitialiser();
}

// The client's main loop reads the channel on which its call waits: it
// sleeps in a poll on the socket when the communication thread closes the
// channel (the peer is gone, the service stops).
TEST(PointDAttacheSockets, FermerLeCanalTermineLaConnexionPendantUnPollSurLui) {
    AdresseSocket adresse;
    plateforme::DescripteurPossede ecoute = Ecouter(AF_INET, adresse);
    ASSERT_GE(ecoute.Valeur(), 0);
    RefPtr<TPointDAttacheClientSocket> pointDAttache(Creer<TPointDAttacheClientSocket>(adresse));
    plateforme::PortTerminaison port;
    plateforme::Overlapped ov;
    ASSERT_EQ(pointDAttache->Initialiser(port), 0u);
    plateforme::THandle canal = plateforme::INVALID_HANDLE_VALUE;
    const std::uint32_t code = pointDAttache->OuvrirCanal(port, &ov, canal);
    ASSERT_TRUE(code == 0 || code == plateforme::ERROR_IO_PENDING) << code;
    const plateforme::DescripteurPossede serveur = AccepterClient(ecoute.Valeur());
    ASSERT_GE(serveur.Valeur(), 0);
    plateforme::Completion c;
    // A pending connection is finished only when its completion arrives with code 0; an immediate
    // success skips this wait.
    if (code == plateforme::ERROR_IO_PENDING) {
        ASSERT_TRUE(port.Attendre(10000, c));
        ASSERT_EQ(c.Code, 0u);
    }
    {
        // The close must happen while the other thread is already asleep in its poll, otherwise
        // the test would prove nothing. The inner block ends that sleeper before the port is
        // drained.
        tests::TSommeilSurDescripteur sommeil(static_cast<int>(canal));
        ASSERT_TRUE(sommeil.Endormi());
        EXPECT_EQ(pointDAttache->FermerCanal(canal), 0u);
        // Not once the poll wakes, which nothing else would make it do.
        pollfd attendu{serveur.Valeur(), POLLIN, 0};
        ASSERT_EQ(::poll(&attendu, 1, 5000), 1) << "the server never saw the end";
        char octet;
        // Either an orderly end (0) or a reset shows that the connection itself was ended, and not
        // just one descriptor number released.
        const ssize_t n = ::recv(serveur.Valeur(), &octet, 1, MSG_DONTWAIT);
        EXPECT_TRUE(n == 0 || (n < 0 && errno == ECONNRESET)) << n;
    }
    // A wait of 0 takes what is already queued and stops at the first empty answer.
    while (port.Attendre(0, c)) {
    }
}

}  // namespace
}  // namespace vx
