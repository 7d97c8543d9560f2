#include "testing/serveur_essai/PointDAttacheEcouteTcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Sockets.h"

namespace vx::essai {

using namespace plateforme;

namespace {

constexpr int kFileAttente = 64;

// The text of a socket's address, "" when it cannot be read.
String TexteAdresse(int ASocket, bool ADistante) {
    AdresseSocket adresse{};
    socklen_t longueur = sizeof(adresse);
    sockaddr* a = reinterpret_cast<sockaddr*>(&adresse);
    const int r =
        ADistante ? ::getpeername(ASocket, a, &longueur) : ::getsockname(ASocket, a, &longueur);
    std::string texte;
    if (r != 0 || !AdresseSocketEnTexte(adresse, static_cast<int>(longueur), texte)) return {};
    return Utf8VersUtf16(texte);
}

}  // namespace

TPointDAttacheEcouteTcp::~TPointDAttacheEcouteTcp() {
    FermerEcoute();
}

std::uint32_t TPointDAttacheEcouteTcp::Initialiser(PortTerminaison& APort) {
    FPortTerminaison = &APort;
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return CodeDepuisErrno(errno);
    FEcoute = s;
    // A port left in TIME_WAIT by an earlier run may be taken again.
    const int un = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &un, sizeof(un));
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(FPortDemande);
    socklen_t longueur = sizeof(adresse);
    if (::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
        ::listen(s, kFileAttente) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0) {
        const CodeErreur code = CodeDepuisErrno(errno);
        FermerEcoute();
        return code;
    }
    const CodeErreur association = APort.Associer(s, GenreDescripteur::Socket);
    if (association != ERROR_SUCCESS) {
        FermerEcoute();
        return association;
    }
    FPort = ntohs(adresse.sin_port);
    return ERROR_SUCCESS;
}

void TPointDAttacheEcouteTcp::FermerEcoute() {
    if (FEcoute == INVALID_HANDLE_VALUE) return;
    if (FPortTerminaison && FPortTerminaison->EstAssocie(FEcoute))
        static_cast<void>(FPortTerminaison->Fermer(FEcoute));
    else
        ::close(static_cast<int>(FEcoute));
    FEcoute = INVALID_HANDLE_VALUE;
}

std::uint32_t TPointDAttacheEcouteTcp::Finaliser() {
    FermerEcoute();
    return ERROR_SUCCESS;
}

std::uint32_t TPointDAttacheEcouteTcp::OuvrirCanal(PortTerminaison& APort,
                                                   POverlapped APtrOverlapped, THandle& AHandle) {
    if (FEcoute == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
    // The place the connection will take: its number names the channel
    // before a client comes.
    const int place = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (place < 0) return CodeDepuisErrno(errno);
    AHandle = place;
    return APort.Accepter(FEcoute, place, APtrOverlapped);
}

bool TPointDAttacheEcouteTcp::DecrireCanal(THandle AHandle, String& ANomCanal) {
    const int s = static_cast<int>(AHandle);
    ANomCanal = Format(kDescriptionSocketServeur, {TexteAdresse(s, false), TexteAdresse(s, true),
                                                   static_cast<std::uint64_t>(AHandle)});
    return true;
}

std::uint32_t TPointDAttacheEcouteTcp::FermerCanal(THandle AHandle) {
    if (AHandle == INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
    // The client learns of the end now, even while the main loop, which
    // reads a lone client's channel, still sleeps in a poll on the socket
    // (a close alone would reach the client only once that poll wakes).
    // A place no client took yet has nothing to end.
    const int s = static_cast<int>(AHandle);
    const CodeErreur deconnexion = DeconnecterSocket(s);
    CodeErreur fermeture = ERROR_SUCCESS;
    if (FPortTerminaison)
        fermeture = FPortTerminaison->Fermer(AHandle);
    else if (::close(s) != 0)
        fermeture = CodeDepuisErrno(errno);
    return deconnexion != ERROR_SUCCESS ? deconnexion : fermeture;
}

}  // namespace vx::essai
