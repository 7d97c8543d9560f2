#pragma once
// Raw peers: the socket actions a test plays against the code under test,
// or does to leave a state behind for it, where the platform has no call of
// its own (Unix-domain sockets bound to a path, socket pairs, TCP sockets on
// loopback, listening, accepting, half-closing, writing and reading every
// byte). Tests make their sockets here, never by hand. Descriptors
// made here come owned and close-on-exec; the verbs that stand for one
// system call answer as that call does (0, or -1 with errno set), so that a
// test checks the same result it would check on the call itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/core/Types.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdresseUnix.h"

namespace vx::tests {

enum class GenreSocket {
    Flux,         // SOCK_STREAM
    Datagrammes,  // SOCK_DGRAM
    Messages,     // SOCK_SEQPACKET
};

inline int TypeSocket(GenreSocket AGenre) {
    switch (AGenre) {
        case GenreSocket::Datagrammes:
            return SOCK_DGRAM;
        case GenreSocket::Messages:
            return SOCK_SEQPACKET;
        case GenreSocket::Flux:
            break;
    }
    return SOCK_STREAM;
}

// A Unix-domain socket, bound to nothing (closed when the system refuses).
inline plateforme::DescripteurPossede SocketUnix(GenreSocket AGenre) {
    return plateforme::DescripteurPossede(::socket(AF_UNIX, TypeSocket(AGenre) | SOCK_CLOEXEC, 0));
}

// Binds a Unix-domain socket to a path: 0, or -1 with errno set
// (ENAMETOOLONG when the path does not fit the socket address).
inline int LierUnix(int ASocket, const std::string& AChemin) {
    sockaddr_un a;
    if (!plateforme::AdresseUnix(AChemin, a)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return ::bind(ASocket, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

// Connects a Unix-domain socket to the one listening at a path: 0, or -1
// with errno set.
inline int ConnecterUnix(int ASocket, const std::string& AChemin) {
    sockaddr_un a;
    if (!plateforme::AdresseUnix(AChemin, a)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return ::connect(ASocket, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

// Two connected Unix-domain sockets: "Nous" for the code under test, "Pair"
// for the test that plays the other side.
struct PaireBrute {
    plateforme::DescripteurPossede Nous;
    plateforme::DescripteurPossede Pair;
};

// 0 with both ends in APaire, or -1 with errno set (APaire then holds none).
inline int CreerPaireBrute(GenreSocket AGenre, PaireBrute& APaire) {
    int s[2];
    if (::socketpair(AF_UNIX, TypeSocket(AGenre) | SOCK_CLOEXEC, 0, s) != 0) {
        const int erreur = errno;
        APaire = {};
        errno = erreur;
        return -1;
    }
    APaire.Nous.Reinitialiser(s[0]);
    APaire.Pair.Reinitialiser(s[1]);
    return 0;
}

// A TCP socket listening on 127.0.0.1, on a port of the system's choice
// given back in APort (closed, with APort 0, when the system refuses).
inline plateforme::DescripteurPossede EcouteTcpBoucle(std::uint16_t& APort, int AFileAttente = 4) {
    APort = 0;
    plateforme::DescripteurPossede ecoute(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    if (!ecoute || ::bind(ecoute.Valeur(), reinterpret_cast<sockaddr*>(&a), taille) != 0 ||
        ::listen(ecoute.Valeur(), AFileAttente) != 0 ||
        ::getsockname(ecoute.Valeur(), reinterpret_cast<sockaddr*>(&a), &taille) != 0)
        return {};
    APort = ntohs(a.sin_port);
    return ecoute;
}

// A TCP socket connected to port APort of 127.0.0.1 (closed when the
// connection fails).
inline plateforme::DescripteurPossede ConnecterTcpBoucle(std::uint16_t APort) {
    plateforme::DescripteurPossede s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(APort);
    if (!s || ::connect(s.Valeur(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return {};
    return s;
}

// A port of 127.0.0.1 free when asked (bound by the system, then let go),
// for a peer that opens its own listening socket there.
inline std::uint16_t PortTcpLibre() {
    std::uint16_t port = 0;
    EcouteTcpBoucle(port);
    return port;
}

// Listens on a bound socket: 0, or -1 with errno set.
inline int MettreEnEcoute(int ASocket, int AFileAttente) {
    return ::listen(ASocket, AFileAttente);
}

// The next client of a listening socket, waited for (closed on failure).
inline plateforme::DescripteurPossede AccepterClient(int AEcoute) {
    return plateforme::DescripteurPossede(::accept4(AEcoute, nullptr, nullptr, SOCK_CLOEXEC));
}

// Ends one direction of a connected socket (the peer then reads the end of
// the stream, or can no longer write): 0, or -1 with errno set.
inline int FermerEcriture(int ASocket) {
    return ::shutdown(ASocket, SHUT_WR);
}
inline int FermerLecture(int ASocket) {
    return ::shutdown(ASocket, SHUT_RD);
}

// Sends the bytes in one call, as one message on a message socket: the
// number of bytes sent, or -1 with errno set.
inline ssize_t EnvoyerUneFois(int ASocket, const Octets& ADonnees) {
    return ::send(ASocket, ADonnees.data(), ADonnees.size(), MSG_NOSIGNAL);
}

// Writes every byte (a closed peer is a failure, never a signal).
inline bool EcrireTout(int ASocket, const Octets& ADonnees) {
    std::size_t faits = 0;
    while (faits < ADonnees.size()) {
        const ssize_t n =
            ::send(ASocket, ADonnees.data() + faits, ADonnees.size() - faits, MSG_NOSIGNAL);
        if (n <= 0) return false;
        faits += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads exactly ATaille bytes into ADonnees; False when the stream ends or
// fails first.
inline bool LireExactement(int ASocket, Octets& ADonnees, std::size_t ATaille) {
    ADonnees.resize(ATaille);
    std::size_t lus = 0;
    while (lus < ATaille) {
        const ssize_t n = ::recv(ASocket, ADonnees.data() + lus, ATaille - lus, 0);
        if (n <= 0) return false;
        lus += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace vx::tests
