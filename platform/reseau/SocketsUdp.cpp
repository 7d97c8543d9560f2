/*
 * Creates datagram sockets and moves one whole datagram per call, without waiting and retrying
 * only after a signal. Both transfer functions report a socket that is not ready as -1 with
 * WSAEWOULDBLOCK, because 0 is a valid count here: the length of an empty datagram.
 */
#include "platform/reseau/SocketsUdp.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

CodeErreur CreerSocketUdp(int AFamille, DescripteurPossede& ASocket) {
    ASocket.Reinitialiser(
        ::socket(AFamille, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_UDP));
    if (!ASocket) return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

long EnvoyerDatagramme(DescripteurSocket ASocket, const void* ATampon, std::size_t ATaille,
                       const AdresseSocket& ADestination, int ALongueur) {
    for (;;) {
        const ssize_t n = ::sendto(ASocket, ATampon, ATaille, MSG_NOSIGNAL | MSG_DONTWAIT,
                                   reinterpret_cast<const sockaddr*>(&ADestination),
                                   static_cast<socklen_t>(ALongueur));
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return -1;
    }
}

long RecevoirDatagramme(DescripteurSocket ASocket, void* ATampon, std::size_t ATaille,
                        AdresseSocket& AExpediteur, int& ALongueur) {
    for (;;) {
        // The sender and the length are reset on each attempt, since recvfrom uses the length as
        // input and output and a short address would leave bytes of an earlier one behind it.
        AExpediteur = {};
        socklen_t longueur = sizeof AExpediteur;
        // MSG_TRUNC makes the call answer the datagram's real length, so that
        // a datagram that did not fit is told from one that filled the buffer.
        const ssize_t n = ::recvfrom(ASocket, ATampon, ATaille, MSG_DONTWAIT | MSG_TRUNC,
                                     reinterpret_cast<sockaddr*>(&AExpediteur), &longueur);
        if (n >= 0) {
            // Set before the size check, so the sender of an oversized datagram is known as well.
            ALongueur = static_cast<int>(longueur);
            // With a 512-byte buffer and a 700-byte datagram, n is 700 though only 512 bytes were
            // written. Returning n would send the caller past the end of its buffer.
            if (static_cast<std::size_t>(n) > ATaille) {
                DefinirDerniereErreur(WSAEMSGSIZE);
                return -1;
            }
            return static_cast<long>(n);
        }
        if (errno == EINTR) continue;
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return -1;
    }
}

}  // namespace vx::plateforme
