#pragma once
// Child processes: started from an argument vector (never through a shell),
// watched and ended through a process descriptor (pidfd), which is the
// process's handle: it can be waited for with the other waitable objects,
// and FermerHandle closes it.
//
// Exit codes follow the rules the callers rely on: STILL_ACTIVE while the
// child runs; its exit status once it has ended by itself; the code given to
// TerminerProcessus when it was ended that way; 128 + the signal number when
// a signal from elsewhere ended it.
//
// A child stays known to the kernel (a zombie) until its status has been
// collected. This layer collects it as soon as it is seen to have ended (the
// first status read after the end, TerminerProcessus, or the closing of its
// handle) and keeps its exit code, which stays readable while the handle is
// open; so once a wait has ended and the code was read, or the handle is
// closed, no zombie remains. A child whose handle is closed while it runs is
// collected by the next call of this layer after its end.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/handles/Handle.h"
#include "platform/synchronisation/Attente.h"

namespace vx::plateforme {

inline constexpr std::uint32_t STILL_ACTIVE = 259;

struct DemandeLancement {
    // A path, or a bare name looked up in the folders of $PATH.
    std::string Programme;
    // The arguments after the program's own name, each one word as it is.
    std::vector<std::string> Arguments;
    // The child's current folder; empty: the caller's.
    std::string Dossier;
};

// Starts the program. Returns the child's handle, or INVALID_HANDLE_VALUE
// with the last error set (ERROR_FILE_NOT_FOUND for a missing program,
// ERROR_ACCESS_DENIED for one that may not be run, ERROR_DIRECTORY for a
// missing working folder, ERROR_INVALID_PARAMETER for an empty name or a
// word holding a NUL).
THandle LancerProcessus(const DemandeLancement& ADemande);

// The child's process id; 0 when the handle is not a child's.
std::int32_t IdentifiantProcessusEnfant(THandle AHandle);

// Reads the exit code (STILL_ACTIVE while the child runs). False, with the
// last error set, when the handle is not a child's.
bool CodeSortieProcessus(THandle AHandle, std::uint32_t& ACode);

// Ends the child at once (SIGKILL); its exit code becomes ACode. A child
// that had already ended keeps its own code. False, with the last error
// set, when the handle is not a child's.
bool TerminerProcessus(THandle AHandle, std::uint32_t ACode);

// Called by FermerHandle before the descriptor is closed (set by
// LancerProcessus through DefinirAvantFermeture): a child of that
// handle that has ended is collected; one still running is collected later.
void RamasserAvantFermeture(THandle AHandle);

// A child's handle as a waitable object: signalled once the child has ended.
class ProcessusAttendable final : public ObjetAttendable {
public:
    explicit ProcessusAttendable(THandle AHandle) : FHandle(AHandle) {}
    THandle Descripteur() const override { return FHandle; }
    bool Prendre() override { return true; }

private:
    THandle FHandle;
};

}  // namespace vx::plateforme
