#pragma once
// Datagram sockets: the console's discovery of servers on the local network
// sends its query to a multicast group and to the broadcast address, and
// reads the replies on the same socket; the test server answers on one.

#include <cstddef>

#include "platform/reseau/Sockets.h"

namespace vx::plateforme {

// A UDP socket of the family (AF_INET, AF_INET6), non-blocking, closed on
// exec, put in ASocket, which closes it. ERROR_SUCCESS or the Winsock code
// of the failure.
[[nodiscard]] CodeErreur CreerSocketUdp(int AFamille, DescripteurPossede& ASocket);

// Sends one datagram to the first ALongueur bytes of ADestination: the count
// sent, or -1 with the last error set to the Winsock code of the failure
// (WSAEWOULDBLOCK when the socket has no room now, WSAEACCES for a broadcast
// destination on a socket without SO_BROADCAST).
long EnvoyerDatagramme(DescripteurSocket ASocket, const void* ATampon, std::size_t ATaille,
                       const AdresseSocket& ADestination, int ALongueur);

// Receives one datagram into ATampon and its sender into AExpediteur
// (ALongueur: the length of the sender's structure). The count received, or
// -1 with the last error set: WSAEWOULDBLOCK when no datagram is waiting,
// WSAEMSGSIZE when the datagram was longer than ATaille (it is consumed,
// the start of it in ATampon).
long RecevoirDatagramme(DescripteurSocket ASocket, void* ATampon, std::size_t ATaille,
                        AdresseSocket& AExpediteur, int& ALongueur);

}  // namespace vx::plateforme
