#pragma once
// Non-blocking TCP sockets for code driven by the main loop: connecting,
// listening and accepting, sending and receiving without ever waiting. The
// loop tells when a socket is readable or writable; these calls do the
// rest. Codes are ERROR_SUCCESS or the Winsock code of the failure.

#include <cstddef>

#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Sockets.h"

namespace vx::plateforme {

// A non-blocking TCP socket of the family, closed on exec.
[[nodiscard]] CodeErreur CreerSocketTcpNonBloquant(int AFamille, DescripteurPossede& ASocket);

// Starts connecting: ERROR_SUCCESS when connected at once, WSAEINPROGRESS
// while the connection goes on (the socket becomes writable when it ends;
// ResultatConnexion then says how), or the failure.
[[nodiscard]] CodeErreur ConnecterSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse,
                                         int ALongueur);
// The outcome of a connection started: ERROR_SUCCESS or its failure.
[[nodiscard]] CodeErreur ResultatConnexion(DescripteurSocket ASocket);

// Binds with the address reusable (a server restarting on its port), then
// listens.
[[nodiscard]] CodeErreur EcouterSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse,
                                       int ALongueur, int AFileAttente);
// The next waiting client, non-blocking and closed on exec:
// ERROR_SUCCESS, WSAEWOULDBLOCK when none waits, or the failure.
[[nodiscard]] CodeErreur AccepterSocket(DescripteurSocket AEcoute, DescripteurPossede& AClient);

// Sends what the socket takes now: the count (0 when it has no room), or -1
// with the last error set. A closed peer is a failure, never a signal.
long EnvoyerSocket(DescripteurSocket ASocket, const void* ATampon, std::size_t ATaille);
// Receives what is there: the count, 0 at the end of the stream, -1 with
// the last error set (WSAEWOULDBLOCK when nothing is there yet).
long RecevoirSocket(DescripteurSocket ASocket, void* ATampon, std::size_t ATaille);
// The bytes that can be received now; -1 with the last error set.
long OctetsEnAttente(DescripteurSocket ASocket);

// Ends both directions (the peer reads the end of the stream).
void ArreterSocket(DescripteurSocket ASocket);

}  // namespace vx::plateforme
