#include "transport/canaux/sockets/PointDAttacheSockets.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "transport/reseau/InitialisationWinsock.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

using namespace plateforme;

TPointDAttacheClientSocket::TPointDAttacheClientSocket(const AdresseSocket& AAdresse)
    : FAdresse(AAdresse) {
    FAdresseLocale = {};
    FAdresseLocale.ss_family = FAdresse.ss_family;
    TSingletonInitialisationWinsock::Initialiser();
}

std::uint32_t TPointDAttacheClientSocket::Initialiser(PortTerminaison& APort) {
    FPort = &APort;
    FCanalOuvert = false;
    return ERROR_SUCCESS;
}

std::uint32_t TPointDAttacheClientSocket::OuvrirCanal(PortTerminaison& APort,
                                                      POverlapped APtrOverlapped, TCanal& ACanal) {
    // One connection per run.
    if (FCanalOuvert) return ERROR_SUCCESS;
    FCanalOuvert = true;
    const int famille = FAdresse.ss_family;
    const int s = ::socket(famille, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (s < 0) return CodeSocketDepuisErrno(errno);
    // From here on the socket is the channel, also when a later step fails.
    ACanal = CanalDeHandle(s);
    const std::uint32_t association = APort.Associer(s, GenreDescripteur::Socket);
    if (association != ERROR_SUCCESS) return association;
    const socklen_t longueur = static_cast<socklen_t>(LongueurAdresseFamille(famille));
    if (longueur == 0) return WSAEINVAL;
    if (::bind(s, reinterpret_cast<const sockaddr*>(&FAdresseLocale), longueur) != 0)
        return CodeSocketDepuisErrno(errno);
    return APort.Connecter(s, reinterpret_cast<const sockaddr*>(&FAdresse), longueur,
                           APtrOverlapped);
}

bool TPointDAttacheClientSocket::DecrireCanal(TCanal ACanal, String& ANomCanal) {
    const int s = static_cast<int>(HandleDeCanal(ACanal));
    AdresseSocket locale{}, distante{};
    socklen_t longueurLocale = sizeof locale, longueurDistante = sizeof distante;
    if (::getsockname(s, reinterpret_cast<sockaddr*>(&locale), &longueurLocale) != 0 ||
        ::getpeername(s, reinterpret_cast<sockaddr*>(&distante), &longueurDistante) != 0)
        return false;
    try {
        ANomCanal = Format(
            kDescriptionSocketClient,
            {UtilitairesWinsock::AdresseEnChaine(locale, static_cast<int>(longueurLocale)),
             UtilitairesWinsock::AdresseEnChaine(distante, static_cast<int>(longueurDistante)),
             static_cast<std::uint64_t>(ACanal)});
    } catch (const Exception&) {
        return false;
    }
    return true;
}

std::uint32_t TPointDAttacheClientSocket::FermerCanal(TCanal ACanal) {
    if (ACanal == kAucunCanal) return ERROR_SUCCESS;
    if (FPort) return FPort->Fermer(HandleDeCanal(ACanal));
    return ::close(static_cast<int>(HandleDeCanal(ACanal))) == 0 ? ERROR_SUCCESS
                                                                 : CodeSocketDepuisErrno(errno);
}

}  // namespace vx
