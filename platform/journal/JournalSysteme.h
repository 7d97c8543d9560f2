#pragma once
// The system's event log: entries sent to the local syslog socket, one
// datagram per entry, in the traditional form
//
//   "<" priority ">" Mmm dd hh:mm:ss " " source "[" pid "]: " message
//
// (local time, the day padded with a blank). The message's CR LF and lone
// CR become LF and its final line ends are dropped. The event identifier
// and category of an entry have no place in that form and are not written.
//
// Types of entries and their priorities:
//   Erreur         user.err        SuccesAudit   authpriv.info
//   Avertissement  user.warning    EchecAudit    authpriv.warning
//   Information    user.info

#include <cstdint>
#include <string>

#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

enum class TypeEvenementSysteme : std::uint8_t {
    Erreur,
    Avertissement,
    Information,
    SuccesAudit,
    EchecAudit,
};

// The socket entries go to: "/dev/log" unless changed (tests give their own).
std::string SocketJournalSysteme();
void DefinirSocketJournalSysteme(const std::string& AChemin);

// The priority number written for the type.
int PrioriteSyslog(TypeEvenementSysteme AType);

// An event source: a name under which entries are written.
class SourceJournalSysteme {
public:
    SourceJournalSysteme() = default;
    ~SourceJournalSysteme();
    SourceJournalSysteme(const SourceJournalSysteme&) = delete;
    SourceJournalSysteme& operator=(const SourceJournalSysteme&) = delete;

    // Connects to the log's socket. False, with the last error set, when
    // nothing listens there.
    bool Ouvrir(const std::string& ANomSource);
    bool EstOuverte() const { return FSocket.EstOuvert(); }
    // Writes one entry (reconnecting once when the log was restarted).
    // False, with the last error set, when it could not be written.
    bool Ecrire(TypeEvenementSysteme AType, std::uint16_t ACategorie, std::uint32_t AIdentifiant,
                const std::string& AMessage);
    void Fermer();

private:
    bool Connecter();

    DescripteurPossede FSocket;
    bool FFlux = false;  // a stream socket: entries end with a NUL
    std::string FNomSource;
};

}  // namespace vx::plateforme
