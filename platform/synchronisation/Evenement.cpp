/*
 * Keeps an event's state in an eventfd counter: zero is unsignalled, anything else signalled.
 * Signaler adds one, and a read, in Reinitialiser or Prendre, brings the whole count back to zero.
 * Creer has to succeed before the others can work.
 */
#include "platform/synchronisation/Evenement.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

Evenement::~Evenement() = default;

bool Evenement::Creer(bool AReinitialisationManuelle, bool ASignale) {
    // A second call fails and leaves the existing event as it was.
    if (FDescripteur.EstOuvert()) {
        DefinirDerniereErreur(ERROR_ALREADY_EXISTS);
        return false;
    }
    const int fd = ::eventfd(ASignale ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        NoterErrno(errno);
        return false;
    }
    FDescripteur.Reinitialiser(fd);
    FManuel = AReinitialisationManuelle;
    return true;
}

bool Evenement::Signaler() {
    if (!FDescripteur) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    // Signals merge: three calls before a wait leave the counter at 3, and a single read takes
    // them all, so one auto-reset wait ends, not three.
    const std::uint64_t un = 1;
    for (;;) {
        if (::write(FDescripteur.Valeur(), &un, sizeof un) == sizeof un) return true;
        // The counter is full: the event is as signalled as it can be.
        if (errno == EAGAIN) return true;
        if (errno != EINTR) {
            NoterErrno(errno);
            return false;
        }
    }
}

bool Evenement::Reinitialiser() {
    if (!FDescripteur) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    std::uint64_t valeur = 0;
    while (::read(FDescripteur.Valeur(), &valeur, sizeof valeur) < 0) {
        if (errno == EAGAIN) return true;  // was not signalled
        if (errno != EINTR) {
            NoterErrno(errno);
            return false;
        }
    }
    return true;
}

bool Evenement::Prendre() {
    // The counter is left alone, so other waiters see the signal too.
    if (FManuel) return true;
    std::uint64_t valeur = 0;
    for (;;) {
        if (::read(FDescripteur.Valeur(), &valeur, sizeof valeur) == sizeof valeur) return true;
        // False sends AttendreObjets back to polling for the rest of its delay.
        if (errno != EINTR) return false;  // EAGAIN: another waiter took it
    }
}

}  // namespace vx::plateforme
