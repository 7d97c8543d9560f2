#pragma once
// The end points of named pipes, over the Unix-domain sockets of
// platform/tubes: TPointDAttacheServeurTubesNommes makes pipe instances and
// waits for clients (many channels; two instances wait at any time under
// the channel sequencer), TPointDAttacheClientTubeNomme opens one existing
// pipe (one channel per run).
//
// Access: the socket lives in the user's private pipes folder with mode
// 0600, and each end checks the other's user (the same user, or root): the
// server describes a refused client as unusable (the sequencer closes it
// without telling its subscriber, and the instance's successor already
// waits), the client refuses a server of another user with
// ERROR_ACCESS_DENIED. A server whose name is already served by a live
// process makes no instance at all: every open then fails with
// ERROR_ACCESS_DENIED, it never joins the other process's pipe.
//
// A listening socket that fails (an accept refused for a reason of its own,
// not a client's) is closed and removed: every later open answers that
// failure, with no channel, until the next run.

#include <atomic>
#include <string>
#include <unordered_set>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/securite/I_DroitsWindows.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"

namespace vx {

// Open modes and pipe modes, as the creators give them.
inline constexpr std::uint32_t PIPE_ACCESS_DUPLEX = 0x00000003;
inline constexpr std::uint32_t FILE_FLAG_FIRST_PIPE_INSTANCE = 0x00080000;
inline constexpr std::uint32_t FILE_FLAG_OVERLAPPED = 0x40000000;
inline constexpr std::uint32_t PIPE_TYPE_MESSAGE = 0x00000004;
inline constexpr std::uint32_t PIPE_READMODE_MESSAGE = 0x00000002;
inline constexpr std::uint32_t PIPE_UNLIMITED_INSTANCES = 255;
inline constexpr std::uint32_t GENERIC_READ_WRITE = 0xC0000000;

// The description of a pipe channel, %0 the name with backslashes doubled,
// %1 the handle.
inline constexpr char16_t kDescriptionTubeServeur[] =
    u"{\"type\":\"namedpipe\",\"role\":\"server\",\"name\":\"%0:s\",\"handle\":\"0x%1:x\"}";
inline constexpr char16_t kDescriptionTubeClient[] =
    u"{\"type\":\"namedpipe\",\"role\":\"client\",\"name\":\"%0:s\",\"handle\":\"0x%1:x\"}";

// A text placed between double quotes of a JSON description.
String EchapperJson(const String& ATexte);

class TPointDAttacheServeurTubesNommes
    : public Implements<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
    // ADossier: the folder of the pipes' sockets; empty: the user's own.
    // ASddl, when given, is read into the rights object (a text that is not
    // a descriptor raises there) and kept; the sockets themselves follow
    // the rules above, whatever the descriptor grants to others. A
    // message-type pipe (PIPE_TYPE_MESSAGE in AModeDonnees) is a
    // SOCK_SEQPACKET socket.
    TPointDAttacheServeurTubesNommes(const String& ANom, std::uint32_t AModeOuverture,
                                     std::uint32_t AModeDonnees, std::uint32_t ANbInstancesMax,
                                     std::uint32_t ATailleTamponSortie,
                                     std::uint32_t ATailleTamponEntree,
                                     std::uint32_t ATimeoutParDefaut, const String& ASddl,
                                     const std::string& ADossier = {});

    bool GetVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
    std::uint32_t Initialiser(plateforme::PortTerminaison& APort) override;
    std::uint32_t Finaliser() override;
    std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort,
                              plateforme::POverlapped APtrOverlapped,
                              plateforme::THandle& AHandle) override;
    bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) override;
    std::uint32_t FermerCanal(plateforme::THandle AHandle) override;
    bool EstEnModeMessage() override { return (FModeDonnees & PIPE_TYPE_MESSAGE) != 0; }

    // The user whose clients are accepted (besides root): the process's by default.
    void DefinirUidAttendu(std::uint32_t AUid) { FUidAttendu = AUid; }
    // Any thread: the count moves on the sequencer's thread.
    std::uint32_t ClientsRefuses() const { return FClientsRefuses.load(); }
    std::uint32_t ModeOuverture() const { return FModeOuverture; }
    const std::string& CheminSocket() const { return FChemin; }
    // The listening socket (INVALID_HANDLE_VALUE when none): for diagnostics.
    plateforme::THandle DescripteurEcoute() const { return FEcoute; }
    // Kept as given; the system's own buffers and time-outs apply.
    std::uint32_t TailleTamponSortie() const { return FTailleTamponSortie; }
    std::uint32_t TailleTamponEntree() const { return FTailleTamponEntree; }
    std::uint32_t TimeoutParDefaut() const { return FTimeoutParDefaut; }
    const String& Sddl() const { return FSddl; }
    // Nil when no SDDL text was given.
    IDroitsWindows* Droits() const { return FDroits.get(); }

protected:
    ~TPointDAttacheServeurTubesNommes() override;

private:
    void FermerEcoute();

    bool FVerrouille = false;
    String FNom;
    std::uint32_t FModeOuverture;
    std::uint32_t FModeDonnees;
    std::uint32_t FNbInstancesMax;
    std::uint32_t FTailleTamponSortie;
    std::uint32_t FTailleTamponEntree;
    std::uint32_t FTimeoutParDefaut;
    String FSddl;
    RefPtr<IDroitsWindows> FDroits;
    std::string FDossier;
    std::string FChemin;
    plateforme::PortTerminaison* FPort = nullptr;
    plateforme::THandle FEcoute = plateforme::INVALID_HANDLE_VALUE;
    std::uint64_t FInodeEcoute = 0;
    // Once the name was refused, no instance is made until the next run.
    std::uint32_t FEchecEcoute = 0;
    std::unordered_set<plateforme::THandle> FInstances;
    std::uint32_t FUidAttendu;
    std::atomic<std::uint32_t> FClientsRefuses{0};
};

class TPointDAttacheClientTubeNomme
    : public Implements<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
    // ADossier as for the server. Message read mode (PIPE_READMODE_MESSAGE
    // in AMode) opens a message-type pipe.
    TPointDAttacheClientTubeNomme(const String& ANom, std::uint32_t AAccesDesire,
                                  std::uint32_t AMode, const std::string& ADossier = {});

    bool GetVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
    std::uint32_t Initialiser(plateforme::PortTerminaison& APort) override;
    std::uint32_t Finaliser() override { return 0; }
    std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort,
                              plateforme::POverlapped APtrOverlapped,
                              plateforme::THandle& AHandle) override;
    bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) override;
    std::uint32_t FermerCanal(plateforme::THandle AHandle) override;
    bool EstEnModeMessage() override { return (FMode & PIPE_READMODE_MESSAGE) != 0; }

    // The user the server must run as (besides root): the process's by default.
    void DefinirUidAttendu(std::uint32_t AUid) { FUidAttendu = AUid; }
    // Kept as given: a socket is always open for reading and writing.
    std::uint32_t AccesDesire() const { return FAccesDesire; }

private:
    bool FVerrouille = false;
    String FNom;
    std::uint32_t FAccesDesire;
    std::uint32_t FMode;
    bool FCanalOuvert = false;
    std::string FDossier;
    std::string FChemin;
    plateforme::PortTerminaison* FPort = nullptr;
    std::uint32_t FUidAttendu;
};

}  // namespace vx
