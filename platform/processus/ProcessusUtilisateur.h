#pragma once
// The other running processes of the calling user: found in /proc, each with
// the full path of its executable (any length), and reached through a
// process descriptor (pidfd) to be asked to end and waited for. Processes
// of other users are never listed: a program may only ask its own copies
// to stop, with no extra privilege.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/handles/Handle.h"

namespace vx::plateforme {

struct ProcessusUtilisateur {
    std::int32_t Pid = 0;
    std::string Executable;
};

// The user's processes but this one, whose executable can be read.
std::vector<ProcessusUtilisateur> ListerProcessusUtilisateur();

// A descriptor of the process, waitable like a child's
// (ProcessusAttendable); INVALID_HANDLE_VALUE with the last error set when
// it has gone or cannot be reached. Closed with FermerHandle.
THandle OuvrirProcessus(std::int32_t APid);
// Sends the signal through the descriptor (SIGTERM asks, SIGKILL forces);
// False with the last error set.
bool SignalerProcessus(THandle AProcessus, int ASignal);

}  // namespace vx::plateforme
