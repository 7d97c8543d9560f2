#pragma once
// Sockets as the layers above handle them: the descriptor, the start and
// stop of the socket library, and integer socket options.

#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx::plateforme {

using DescripteurSocket = int;
inline constexpr DescripteurSocket kSocketInvalide = -1;

// The socket calls of this system need no library start: both answer
// ERROR_SUCCESS and change nothing. They exist so that the code that starts
// and stops the library for a process keeps one place to do it.
CodeErreur DemarrerBibliothequeSockets();
CodeErreur ArreterBibliothequeSockets();

// An integer option (getsockopt / setsockopt with the system's level and
// option names: SOL_SOCKET, SO_RCVBUF...). False, last error set to the
// Winsock code of the failure, when the option cannot be read or set.
bool LireOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int& AValeur);
bool FixerOptionSocket(DescripteurSocket ASocket, int ANiveau, int AOption, int AValeur);

// The calls below answer ERROR_SUCCESS or the Winsock code of the failure.

// A TCP stream socket of the family (AF_INET, AF_INET6), closed on exec,
// put in ASocket, which closes it.
[[nodiscard]] CodeErreur CreerSocketTcp(int AFamille, DescripteurPossede& ASocket);

// Binds the socket to the first ALongueur bytes of AAdresse.
[[nodiscard]] CodeErreur LierSocket(DescripteurSocket ASocket, const AdresseSocket& AAdresse,
                                    int ALongueur);

// The local and the peer's address of a socket; ALongueur gets the length
// of the structure filled.
[[nodiscard]] CodeErreur AdresseLocaleSocket(DescripteurSocket ASocket, AdresseSocket& AAdresse,
                                             int& ALongueur);
[[nodiscard]] CodeErreur AdresseDistanteSocket(DescripteurSocket ASocket, AdresseSocket& AAdresse,
                                               int& ALongueur);

// Closes a socket that no port watches.
[[nodiscard]] CodeErreur FermerSocket(DescripteurSocket ASocket);

// Ends the socket's connection both ways now. A close alone does not while
// anything else holds the socket's file: a copy of the descriptor, or a
// poll of another thread asleep on it, which keeps the connection up
// until it wakes, so the peer would wait for an end that never comes. A
// socket never connected has nothing to end (ERROR_SUCCESS).
[[nodiscard]] CodeErreur DeconnecterSocket(DescripteurSocket ASocket);

}  // namespace vx::plateforme
