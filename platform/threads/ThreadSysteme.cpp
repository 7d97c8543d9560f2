/*
 * Runs one work function on a std::thread. Preparer must create FFin before Demarrer, which
 * refuses to start without it or after a successful start. What the work throws is kept under
 * FVerrou until taken.
 */
#include "platform/threads/ThreadSysteme.h"

#include <system_error>
#include <utility>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

// Waits for the work to return; destroying a joinable std::thread calls std::terminate.
ThreadSysteme::~ThreadSysteme() {
    Joindre();
}

bool ThreadSysteme::Preparer() {
    if (FFin.EstCree()) return true;
    return FFin.Creer(true, false);
}

bool ThreadSysteme::Demarrer(std::function<void()> ATravail) {
    if (!FFin.EstCree() || FDemarre.load()) {
        DefinirDerniereErreur(FFin.EstCree() ? ERROR_BUSY : ERROR_INVALID_HANDLE);
        return false;
    }
    try {
        FThread = std::thread([this, travail = std::move(ATravail)] {
            std::exception_ptr exception;
            try {
                travail();
            } catch (...) {
                exception = std::current_exception();
            }
            {
                // Stored before FTermine and FFin announce the end, so whoever sees either finds
                // the exception.
                std::lock_guard verrou(FVerrou);
                FException = std::move(exception);
            }
            FTermine.store(true, std::memory_order_release);
            FFin.Signaler();
        });
    } catch (const std::system_error& e) {
        NoterErrno(e.code().value());
        return false;
    }
    // Skipped when thread creation throws, so Demarrer can be called again.
    FDemarre.store(true, std::memory_order_release);
    return true;
}

void ThreadSysteme::Joindre() {
    if (FThread.joinable()) FThread.join();
}

std::exception_ptr ThreadSysteme::Exception() const {
    std::lock_guard verrou(FVerrou);
    return FException;
}

// Empties the slot: a second call returns null.
std::exception_ptr ThreadSysteme::PrendreException() {
    std::lock_guard verrou(FVerrou);
    return std::exchange(FException, nullptr);
}

}  // namespace vx::plateforme
