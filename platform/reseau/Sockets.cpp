/*
 * Thin layer over the system's socket calls that turns errno into Winsock codes. Two conventions
 * live side by side: the option functions answer a bool and set the last error, while the others
 * return the code and do not set it themselves. Descriptors passed as plain integers stay the
 * caller's, except in FermerSocket, which gives them back to the system.
 */
#include "platform/reseau/Sockets.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

CodeErreur DemarrerBibliothequeSockets() {
    return ERROR_SUCCESS;
}

CodeErreur ArreterBibliothequeSockets() {
    return ERROR_SUCCESS;
}

bool LireOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int& AValeur) {
    int valeur = 0;
    socklen_t longueur = sizeof valeur;
    if (::getsockopt(ASocket, ANiveau, AOption, &valeur, &longueur) != 0 ||
        longueur != sizeof valeur) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return false;
    }
    // Written only on success: after a failure the caller's variable keeps its earlier value.
    AValeur = valeur;
    return true;
}

bool FixerOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int AValeur) {
    if (::setsockopt(ASocket, ANiveau, AOption, &AValeur, sizeof AValeur) != 0) {
        DefinirDerniereErreur(CodeSocketDepuisErrno(errno));
        return false;
    }
    return true;
}

CodeErreur CreerSocketTcp(int AFamille, DescripteurPossede& ASocket) {
    // The close-on-exec flag is given at creation, leaving no moment when another thread's fork
    // and exec could inherit the descriptor.
    ASocket.Reinitialiser(::socket(AFamille, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
    if (!ASocket) return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur LierSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse, int ALongueur) {
    if (::bind(ASocket, reinterpret_cast<const sockaddr*>(&AAdresse),
               static_cast<socklen_t>(ALongueur)) != 0)
        return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

namespace {

// getsockname and getpeername share one signature, so the call itself is the parameter. The length
// goes in as the room available and comes out as the size of the address, for example 16 for IPv4
// or 28 for IPv6. ALongueur is left alone on failure.
template <class TAppel>
CodeErreur LireAdresse(TAppel AAppel, DescripteurSocket ASocket, AdresseSocket& AAdresse,
                       int& ALongueur) {
    socklen_t longueur = sizeof AAdresse;
    if (AAppel(ASocket, reinterpret_cast<sockaddr*>(&AAdresse), &longueur) != 0)
        return CodeSocketDepuisErrno(errno);
    ALongueur = static_cast<int>(longueur);
    return ERROR_SUCCESS;
}

}  // namespace

CodeErreur AdresseLocaleSocket(DescripteurSocket ASocket, AdresseSocket& AAdresse, int& ALongueur) {
    return LireAdresse(::getsockname, ASocket, AAdresse, ALongueur);
}

CodeErreur AdresseDistanteSocket(DescripteurSocket ASocket, AdresseSocket& AAdresse,
                                 int& ALongueur) {
    return LireAdresse(::getpeername, ASocket, AAdresse, ALongueur);
}

CodeErreur FermerSocket(DescripteurSocket ASocket) {
    // Linux releases the descriptor even when close reports an error, so a failure must not be
    // retried: the number may already belong to another file.
    if (::close(ASocket) != 0) return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

CodeErreur DeconnecterSocket(DescripteurSocket ASocket) {
    // ENOTCONN also covers a connection that has already ended. The descriptor stays open either
    // way and must still be closed.
    if (::shutdown(ASocket, SHUT_RDWR) != 0 && errno != ENOTCONN)
        return CodeSocketDepuisErrno(errno);
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
