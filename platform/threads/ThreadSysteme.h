#pragma once
// A system thread that runs one piece of work, keeps the exception that
// escaped it, and tells its end through a manual-reset event, so that a
// wait can watch the end of a thread together with other objects.

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/synchronisation/Evenement.h"

namespace vx::plateforme {

class ThreadSysteme {
public:
    ThreadSysteme() = default;
    // Waits for a thread still running.
    ~ThreadSysteme();
    ThreadSysteme(const ThreadSysteme&) = delete;
    ThreadSysteme& operator=(const ThreadSysteme&) = delete;

    // Makes the end event; False, with the last error set, when the system
    // refuses it. Must succeed before Demarrer.
    bool Preparer();
    // Runs ATravail on a new thread, once. False, with the last error set,
    // when the thread cannot be made (or was already started).
    bool Demarrer(std::function<void()> ATravail);

    bool EstDemarre() const { return FDemarre.load(std::memory_order_acquire); }
    // True once the work has returned (or raised); its exception is kept by then.
    bool EstTermine() const { return FTermine.load(std::memory_order_acquire); }
    // Waits for the end of the work; returns at once when the thread was
    // never started or was already waited for. Not from the thread itself.
    void Joindre();

    // The exception that escaped the work (empty when none, or while the
    // work runs).
    std::exception_ptr Exception() const;
    // The same, given up: the thread no longer holds it.
    std::exception_ptr PrendreException();

    // Signalled once the work has ended; never reset.
    Evenement& Fin() { return FFin; }

private:
    std::thread FThread;
    Evenement FFin;
    mutable std::mutex FVerrou;
    std::exception_ptr FException;
    std::atomic<bool> FDemarre{false};
    std::atomic<bool> FTermine{false};
};

}  // namespace vx::plateforme
