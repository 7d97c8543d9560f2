#pragma once
// Stopping a child process a test started: the signal sent, the end
// waited for.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace vx::tests {

// The status as waitpid gives it; -1 when APid no longer names a running
// child (already stopped). APid is -1 afterwards.
inline int ArreterProcessus(pid_t& APid, int ASignal) {
    if (APid <= 0) return -1;
    ::kill(APid, ASignal);
    int statut = 0;
    ::waitpid(APid, &statut, 0);
    APid = -1;
    return statut;
}

}  // namespace vx::tests
