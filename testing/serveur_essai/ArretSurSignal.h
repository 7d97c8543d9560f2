#pragma once
// Ends the main loop when the process receives SIGTERM or SIGINT. The
// signals are blocked in every thread (construct this before any other
// thread starts, so they inherit the mask) and taken by a thread of their
// own, which may then call the loop's Terminer: a signal handler could not.

#include <atomic>
#include <thread>

#include "foundation/services/BouclePrincipale.h"

namespace vx::essai {

class TArretSurSignal {
public:
    explicit TArretSurSignal(RefPtr<IBouclePrincipale> ABoucle);
    // Stops the signal thread if no signal came.
    ~TArretSurSignal();
    TArretSurSignal(const TArretSurSignal&) = delete;
    TArretSurSignal& operator=(const TArretSurSignal&) = delete;

private:
    RefPtr<IBouclePrincipale> FBoucle;
    std::atomic<bool> FRecu{false};
    std::thread FThread;
};

}  // namespace vx::essai
