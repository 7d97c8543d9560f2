#pragma once
// Short messages between the processes of one machine, by channel: every
// process that listens on a channel gets what is sent on it.
//
// A channel is a family of Unix-domain sockets in one folder (the runtime
// folder of the user): each listener binds "<canal>.<pid>.<n>" there, and a
// sender connects to each of them in turn, writes one frame and closes. A
// listener accepts only senders running as its own user or as root, as the
// kernel tells (SO_PEERCRED): the folder's rights keep other users out, and
// the check holds even where a folder is shared.
//
// Frame (20 bytes, integers little-endian):
//   offset 0   4 bytes  "VXIP"
//   offset 4   8 bytes  wParam (unsigned)
//   offset 12  8 bytes  lParam (signed)
// Anything else (shorter, another marker) is dropped.

#include <cstdint>
#include <string>

#include "platform/handles/DescripteurPossede.h"
#include "platform/handles/Handle.h"

namespace vx::plateforme {

inline constexpr std::size_t kTailleTrameMessage = 20;

struct MessageRecu {
    std::uint64_t WParam = 0;
    std::int64_t LParam = 0;
    std::int32_t PidExpediteur = 0;
    std::uint32_t UidExpediteur = 0;
};

// 1 to 64 characters among A-Z, a-z, 0-9, "_" and "-".
bool NomCanalValide(const std::string& ACanal);

// Whether a sender running as AUidExpediteur may talk to a listener running
// as AUidEcouteur: the same user, or root.
bool ExpediteurAutorise(std::uint32_t AUidExpediteur, std::uint32_t AUidEcouteur);

class EcouteurMessages {
public:
    // Listens on the channel in the folder (made with mode 0700 when
    // missing); see Ouvert.
    EcouteurMessages(const std::string& ADossier, const std::string& ACanal);
    // Stops listening and removes the socket.
    ~EcouteurMessages();
    EcouteurMessages(const EcouteurMessages&) = delete;
    EcouteurMessages& operator=(const EcouteurMessages&) = delete;

    // False when the listener could not be set up (last error set then).
    bool Ouvert() const { return FSocket.EstOuvert(); }
    // Readable when a sender waits: for the main loop to watch.
    THandle Descripteur() const { return FSocket.Valeur(); }
    const std::string& Chemin() const { return FChemin; }

    // Takes the next message waiting; False when none waits. Senders of
    // another user and malformed frames are dropped on the way (a sender
    // that connects and writes nothing is given up after a quarter of a
    // second).
    bool Recevoir(MessageRecu& AMessage);
    // Senders dropped for their user.
    std::uint32_t Refuses() const { return FRefuses; }

private:
    DescripteurPossede FSocket;
    std::string FChemin;
    std::uint32_t FRefuses = 0;
};

// Sends the frame to every listener of the channel in the folder, except
// those of the process APidIgnore (0: none). Listeners that are gone (their
// socket left behind) are removed; a listener whose queue is full is
// skipped. Returns the number of listeners reached, -1 for a channel name
// that is not valid.
int EnvoyerMessage(const std::string& ADossier, const std::string& ACanal, std::uint64_t AWParam,
                   std::int64_t ALParam, std::int32_t APidIgnore);

}  // namespace vx::plateforme
