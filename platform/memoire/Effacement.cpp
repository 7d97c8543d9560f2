/*
 * Zeroes a block of memory, then reports it to the observer held in one process-wide atomic
 * pointer.
 */
#include "platform/memoire/Effacement.h"

#include <openssl/crypto.h>

#include <atomic>

namespace vx::plateforme {

namespace {

std::atomic<ObservateurEffacement> GObservateur{nullptr};

}  // namespace

void EffacerMemoire(void* AAdresse, std::size_t ATaille) noexcept {
    if (!AAdresse || ATaille == 0) return;
    OPENSSL_cleanse(AAdresse, ATaille);
    // Loaded once into a local, so the pointer tested is the pointer called.
    if (const ObservateurEffacement o = GObservateur.load(std::memory_order_acquire))
        o(AAdresse, ATaille);
}

ObservateurEffacement DefinirObservateurEffacement(ObservateurEffacement AObservateur) noexcept {
    return GObservateur.exchange(AObservateur, std::memory_order_acq_rel);
}

}  // namespace vx::plateforme
