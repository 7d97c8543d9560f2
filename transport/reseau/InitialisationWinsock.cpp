/*
 * Ties the socket library's start and stop to one process-wide atomic flag: a successful start
 * sets it and registers the finaliser, which clears it before stopping the library.
 */
#include "transport/reseau/InitialisationWinsock.h"

#include "foundation/core/ExceptionSysteme.h"
#include "platform/reseau/Sockets.h"

namespace vx {

std::atomic<bool> TSingletonInitialisationWinsock::FInitialise{false};

void TSingletonInitialisationWinsock::Initialiser() {
    if (FInitialise.load()) return;
    const plateforme::CodeErreur code = plateforme::DemarrerBibliothequeSockets();
    // The throw leaves the flag false, so a later call tries the start again.
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(UtilitairesWinsock_RS_ErreurWSAStartup_DS, code,
                                       u"WSAStartup");
    // Two first users on two threads: one registers the stop.
    bool attendu = false;
    if (FInitialise.compare_exchange_strong(attendu, true))
        InscrireFinalisation(cfFinalisationPrecoce);
}

bool TSingletonInitialisationWinsock::EstInitialise() {
    return FInitialise.load();
}

void TSingletonInitialisationWinsock::Finaliser() {
    // Reading and clearing in one step lets a single caller reach the stop; the flag stays false
    // even if the stop fails.
    if (!FInitialise.exchange(false)) return;
    const plateforme::CodeErreur code = plateforme::ArreterBibliothequeSockets();
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(UtilitairesWinsock_RS_ErreurWSACleanup_DS, code,
                                       u"WSACleanup");
}

}  // namespace vx
