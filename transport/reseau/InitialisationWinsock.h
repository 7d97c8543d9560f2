#pragma once
// The one-time start of the socket library for the process, with its stop
// registered among the early class finalisers. The socket calls of this
// system need no start: the flag, the registration and the error texts stay
// so that the order of start and stop is the same for every platform.

#include <atomic>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

// Arguments: %0 the code, %1 the system's text.
VX_RESOURCESTRING(UtilitairesWinsock_RS_ErreurWSAStartup_DS,
                  u"Erreur au chargement du module de communication (WSAStartup, %0:d) : %1:s");
VX_RESOURCESTRING(UtilitairesWinsock_RS_ErreurWSACleanup_DS,
                  u"Erreur au déchargement du module de communication (WSACleanup, %0:d) : %1:s");

class TSingletonInitialisationWinsock
    : public TClasseFinalisableDe<TSingletonInitialisationWinsock> {
public:
    // Starts the library when it is not started and registers the stop
    // (cfFinalisationPrecoce); raises the system-error exception
    // (UtilitairesWinsock_RS_ErreurWSAStartup_DS) when the start fails.
    static void Initialiser();
    static bool EstInitialise();
    // Clears the flag and stops the library; raises
    // UtilitairesWinsock_RS_ErreurWSACleanup_DS when the stop fails.
    static void Finaliser();

private:
    static std::atomic<bool> FInitialise;
};

}  // namespace vx
