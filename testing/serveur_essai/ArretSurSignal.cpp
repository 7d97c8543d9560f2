#include "testing/serveur_essai/ArretSurSignal.h"

#include <pthread.h>
#include <signal.h>

namespace vx::essai {
namespace {

sigset_t SignauxArret() {
    sigset_t signaux;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGTERM);
    sigaddset(&signaux, SIGINT);
    return signaux;
}

}  // namespace

TArretSurSignal::TArretSurSignal(RefPtr<IBouclePrincipale> ABoucle) : FBoucle(std::move(ABoucle)) {
    const sigset_t signaux = SignauxArret();
    pthread_sigmask(SIG_BLOCK, &signaux, nullptr);
    FThread = std::thread([this, signaux] {
        int signal = 0;
        sigwait(&signaux, &signal);
        FRecu = true;
        FBoucle->Terminer();
    });
}

TArretSurSignal::~TArretSurSignal() {
    // Otherwise the thread still waits: this signal ends it (the loop is
    // ending anyway).
    if (!FRecu) pthread_kill(FThread.native_handle(), SIGTERM);
    FThread.join();
}

}  // namespace vx::essai
