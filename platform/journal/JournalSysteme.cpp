/*
 * Sends events to the local log daemon as syslog lines over a Unix socket. Ouvrir keeps the source
 * name and connects; Ecrire then builds one frame per event from priority, local time, name,
 * process number and message, and reconnects once if the send fails. The socket path is shared by
 * the whole process under a mutex and is read again at each connection, so a changed path leaves
 * open sources where they are until they reconnect.
 */
#include "platform/journal/JournalSysteme.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <utility>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/Processus.h"
#include "platform/reseau/AdresseUnix.h"

namespace vx::plateforme {

namespace {

std::mutex GVerrouSocket;
// Returns a reference to the shared string, so callers must hold GVerrouSocket while they use it.
std::string& CheminSocket() {
    static std::string chemin = "/dev/log";
    return chemin;
}

// Turns CR LF and lone CR into LF, then drops the line ends at the tail: "a\r\nb\r\n" gives
// "a\nb".
std::string MessageEnLignes(const std::string& AMessage) {
    std::string texte;
    texte.reserve(AMessage.size());
    for (std::size_t i = 0; i < AMessage.size(); ++i) {
        if (AMessage[i] == '\r') {
            texte += '\n';
            if (i + 1 < AMessage.size() && AMessage[i + 1] == '\n') ++i;
        } else {
            texte += AMessage[i];
        }
    }
    while (!texte.empty() && texte.back() == '\n') texte.pop_back();
    return texte;
}

std::string Horodatage() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&maintenant, &local);
    // Fixed English names, since the syslog time format does not follow the locale; the day is
    // padded with a space, as in "Jan  5 09:03:07".
    static const char* const kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%s %2d %02d:%02d:%02d", kMois[local.tm_mon],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return tampon;
}

}  // namespace

std::string SocketJournalSysteme() {
    std::lock_guard verrou(GVerrouSocket);
    return CheminSocket();
}

void DefinirSocketJournalSysteme(const std::string& AChemin) {
    std::lock_guard verrou(GVerrouSocket);
    CheminSocket() = AChemin;
}

// Facility and severity combined in one number: Erreur gives 8 + 3 = 11, EchecAudit 80 + 4 = 84.
// Audit events go to the facility for private security messages.
int PrioriteSyslog(TypeEvenementSysteme AType) {
    switch (AType) {
        case TypeEvenementSysteme::Erreur:
            return LOG_USER | LOG_ERR;
        case TypeEvenementSysteme::Avertissement:
            return LOG_USER | LOG_WARNING;
        case TypeEvenementSysteme::Information:
            return LOG_USER | LOG_INFO;
        case TypeEvenementSysteme::SuccesAudit:
            return LOG_AUTHPRIV | LOG_INFO;
        case TypeEvenementSysteme::EchecAudit:
            return LOG_AUTHPRIV | LOG_WARNING;
    }
    return LOG_USER | LOG_ERR;
}

SourceJournalSysteme::~SourceJournalSysteme() {
    Fermer();
}

bool SourceJournalSysteme::Connecter() {
    const std::string chemin = SocketJournalSysteme();
    sockaddr_un adresse;
    if (!AdresseUnix(chemin, adresse)) {
        DefinirDerniereErreur(ERROR_INVALID_NAME);
        return false;
    }
    // A datagram socket, as the log daemons offer; a stream one otherwise.
    for (const int genre : {SOCK_DGRAM, SOCK_STREAM}) {
        DescripteurPossede s(::socket(AF_UNIX, genre | SOCK_CLOEXEC, 0));
        if (!s) {
            NoterErrno(errno);
            return false;
        }
        if (::connect(s.Valeur(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) ==
            0) {
            FSocket = std::move(s);
            FFlux = genre == SOCK_STREAM;
            return true;
        }
        // Saved before the socket is closed, because closing may change errno.
        const int erreur = errno;
        s.Reinitialiser();
        // EPROTOTYPE means the path exists with the other socket type; another error would not be
        // cured by trying a stream.
        if (erreur != EPROTOTYPE) {
            NoterErrno(erreur);
            return false;
        }
    }
    DefinirDerniereErreur(ERROR_NOT_SUPPORTED);
    return false;
}

bool SourceJournalSysteme::Ouvrir(const std::string& ANomSource) {
    Fermer();
    FNomSource = ANomSource;
    return Connecter();
}

bool SourceJournalSysteme::Ecrire(TypeEvenementSysteme AType, std::uint16_t /*ACategorie*/,
                                  std::uint32_t /*AIdentifiant*/, const std::string& AMessage) {
    if (!FSocket) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    std::string trame = "<" + std::to_string(PrioriteSyslog(AType)) + ">" + Horodatage() + " " +
                        FNomSource + "[" + std::to_string(IdentifiantProcessus()) +
                        "]: " + MessageEnLignes(AMessage);
    for (int essai = 0; essai < 2; ++essai) {
        // On a stream nothing else separates messages, so a NUL ends each one; a datagram is its
        // own boundary.
        if (FFlux) trame += '\0';
        if (::send(FSocket.Valeur(), trame.data(), trame.size(), MSG_NOSIGNAL) >= 0) return true;
        const int erreur = errno;
        // Taken off before reconnecting, since the new socket may be of the other type and the
        // loop adds it again if needed.
        if (FFlux) trame.pop_back();
        FSocket.Reinitialiser();
        if (essai > 0 || !Connecter()) {
            if (!FSocket) NoterErrno(erreur);
            return false;
        }
    }
    return false;
}

void SourceJournalSysteme::Fermer() {
    FSocket.Reinitialiser();
}

}  // namespace vx::plateforme
