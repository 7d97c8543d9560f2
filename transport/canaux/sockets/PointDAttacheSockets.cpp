/*
 * Carries one outgoing TCP connection from creation to close for a caller that drives it through a
 * completion port. Initialiser records the port and arms the object, OuvrirCanal then creates the
 * socket and starts the connect, and FermerCanal ends it. FCanalOuvert ties these together: it is
 * cleared only by Initialiser, so neither a failed open nor a close permits another attempt in the
 * same run.
 */
#include "transport/canaux/sockets/PointDAttacheSockets.h"

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/Sockets.h"
#include "transport/reseau/InitialisationWinsock.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

using namespace plateforme;

TPointDAttacheClientSocket::TPointDAttacheClientSocket(const AdresseSocket& AAdresse)
    : FAdresse(AAdresse) {
    // All zero but the family: the any-address with port 0, which lets the system choose the local
    // port.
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
                                                      POverlapped APtrOverlapped,
                                                      THandle& AHandle) {
    // One connection per run.
    if (FCanalOuvert) return ERROR_SUCCESS;
    // Set before the first step that can fail. A later open then reports success but leaves
    // AHandle untouched, so the caller must not take success alone as a new channel.
    FCanalOuvert = true;
    const int famille = FAdresse.ss_family;
    DescripteurPossede socket;
    const CodeErreur creation = CreerSocketTcp(famille, socket);
    if (creation != ERROR_SUCCESS) return creation;
    // From here on the socket is the channel, also when a later step fails:
    // FermerCanal closes it.
    const DescripteurSocket s = socket.Lacher();
    AHandle = s;
    const std::uint32_t association = APort.Associer(s, GenreDescripteur::Socket);
    if (association != ERROR_SUCCESS) return association;
    const int longueur = LongueurAdresseFamille(famille);
    // AHandle is already set here, so the caller still has a socket to close.
    if (longueur == 0) return WSAEINVAL;
    const CodeErreur liaison = LierSocket(s, FAdresseLocale, longueur);
    if (liaison != ERROR_SUCCESS) return liaison;
    return APort.Connecter(s, reinterpret_cast<const sockaddr*>(&FAdresse),
                           static_cast<socklen_t>(longueur), APtrOverlapped);
}

bool TPointDAttacheClientSocket::DecrireCanal(THandle AHandle, String& ANomCanal) {
    const auto s = static_cast<DescripteurSocket>(AHandle);
    AdresseSocket locale{}, distante{};
    int longueurLocale = 0, longueurDistante = 0;
    if (AdresseLocaleSocket(s, locale, longueurLocale) != ERROR_SUCCESS ||
        AdresseDistanteSocket(s, distante, longueurDistante) != ERROR_SUCCESS)
        return false;
    try {
        // ANomCanal is assigned only once both addresses are text and the format has succeeded; a
        // raised Exception becomes a plain false.
        ANomCanal = Format(kDescriptionSocketClient,
                           {UtilitairesWinsock::AdresseEnChaine(locale, longueurLocale),
                            UtilitairesWinsock::AdresseEnChaine(distante, longueurDistante),
                            static_cast<std::uint64_t>(AHandle)});
    } catch (const Exception&) {
        return false;
    }
    return true;
}

std::uint32_t TPointDAttacheClientSocket::FermerCanal(THandle AHandle) {
    // Covers an open that failed before a socket existed, if the caller preset its handle to this
    // value.
    if (AHandle == INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
    const auto s = static_cast<DescripteurSocket>(AHandle);
    // The server learns of the end now, even while the main loop, which
    // reads a channel lent to it, still sleeps in a poll on the socket.
    const CodeErreur deconnexion = DeconnecterSocket(s);
    // The close runs even when the disconnection failed, so the descriptor is not kept; the
    // disconnection's error is then the one returned. Without a port, before any Initialiser, the
    // socket is closed directly.
    const CodeErreur fermeture = FPort ? FPort->Fermer(AHandle) : FermerSocket(s);
    return deconnexion != ERROR_SUCCESS ? deconnexion : fermeture;
}

}  // namespace vx
