#pragma once
// Sockets as the layers above handle them: the descriptor, the start and
// stop of the socket library, and integer socket options.

#include "platform/erreurs/CodesErreur.h"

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

}  // namespace vx::plateforme
