/*
 * Non-blocking TCP calls for both roles: a client creates, connects, and asks for the outcome once
 * the socket is writable; a server creates, listens, then accepts. Accepting, sending and
 * receiving retry by themselves when a signal interrupts them. "Nothing possible now" is told
 * differently by each: a returned WSAEWOULDBLOCK for accepting, 0 for sending, and -1 with the
 * last error for receiving, where 0 already means the end of the stream.
 */
#include "platform/reseau/SocketsTcp.h"

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

CodeErreur CreerSocketTcpNonBloquant(int AFamille, DescripteurPossede& ASocket) {
    ASocket.Reinitialiser(
        ::socket(AFamille, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP));
    if (!ASocket) return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur ConnecterSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse,
                           int ALongueur) {
    if (::connect(ASocket, reinterpret_cast<const sockaddr*>(&AAdresse),
                  static_cast<socklen_t>(ALongueur)) == 0)
        return ERROR_SUCCESS;
    // An interrupted connect goes on in the background, just as with EINPROGRESS. Calling it again
    // would not restart it, so both cases tell the caller to wait for writability.
    if (errno == EINPROGRESS || errno == EINTR) return WSAEINPROGRESS;
    return CodeSocketDepuisErrno(errno);
}

CodeErreur ResultatConnexion(DescripteurSocket ASocket) {
    int erreur = 0;
    socklen_t longueur = sizeof erreur;
    // Reading SO_ERROR also clears it, so a failure is reported this way only once.
    if (::getsockopt(ASocket, SOL_SOCKET, SO_ERROR, &erreur, &longueur) != 0)
        return CodeSocketDepuisErrno(errno);
    if (erreur != 0) return CodeSocketDepuisErrno(erreur);
    // SO_ERROR is 0 while the connection is still pending too. Having a peer address proves it is
    // established; otherwise getpeername fails with ENOTCONN.
    sockaddr_storage pair{};
    socklen_t l = sizeof pair;
    if (::getpeername(ASocket, reinterpret_cast<sockaddr*>(&pair), &l) != 0)
        return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur EcouterSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse, int ALongueur,
                         int AFileAttente) {
    // The option has an effect on bind only if set before it. Its result is ignored, since bind
    // gives the verdict that matters.
    const int oui = 1;
    ::setsockopt(ASocket, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    if (::bind(ASocket, reinterpret_cast<const sockaddr*>(&AAdresse),
               static_cast<socklen_t>(ALongueur)) != 0 ||
        ::listen(ASocket, AFileAttente) != 0)
        return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur AccepterSocket(DescripteurSocket AEcoute, DescripteurPossede& AClient) {
    for (;;) {
        const int s = ::accept4(AEcoute, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s >= 0) {
            AClient.Reinitialiser(s);
            return ERROR_SUCCESS;
        }
        // ECONNABORTED means that this client left before being accepted; the next one in the
        // queue may be fine, so the loop goes on.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return WSAEWOULDBLOCK;
        return CodeSocketDepuisErrno(errno);
    }
}

long EnvoyerSocket(DescripteurSocket ASocket, const void* ATampon, std::size_t ATaille) {
    for (;;) {
        // The count may be below ATaille: if 6000 of 10000 bytes are taken, the caller must send
        // again from offset 6000. MSG_DONTWAIT keeps the call from waiting even on a blocking
        // descriptor.
        const ssize_t n = ::send(ASocket, ATampon, ATaille, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return -1;
    }
}

long RecevoirSocket(DescripteurSocket ASocket, void* ATampon, std::size_t ATaille) {
    for (;;) {
        const ssize_t n = ::recv(ASocket, ATampon, ATaille, MSG_DONTWAIT);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return -1;
    }
}

// A result of 0 is ambiguous: nothing has arrived yet, or the peer has ended the stream. Only
// RecevoirSocket tells them apart.
long OctetsEnAttente(DescripteurSocket ASocket) {
    int n = 0;
    if (::ioctl(ASocket, FIONREAD, &n) != 0) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return -1;
    }
    return n;
}

void ArreterSocket(DescripteurSocket ASocket) {
    ::shutdown(ASocket, SHUT_RDWR);
}

}  // namespace vx::plateforme
