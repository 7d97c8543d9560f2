/*
 * Holds the process's single comparison interceptor behind a mutex, with an atomic flag that
 * spares readers the lock while none is installed.
 */
#include "foundation/text/IntercepteurCompareString.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace vx {

namespace {
std::mutex gVerrou;
RefPtr<IIntercepteurCompareString> gIntercepteur;
// Lets comparisons skip the lock while none is installed (the usual case).
std::atomic<bool> gInstalle{false};
}  // namespace

void DefinirIntercepteurCompareString(RefPtr<IIntercepteurCompareString> AIntercepteur) {
    // Declared outside the locked block so that the former interceptor's reference is released
    // after the mutex is unlocked.
    RefPtr<IIntercepteurCompareString> ancien;
    {
        std::lock_guard verrou(gVerrou);
        ancien = std::exchange(gIntercepteur, std::move(AIntercepteur));
        gInstalle.store(static_cast<bool>(gIntercepteur), std::memory_order_release);
    }
}

RefPtr<IIntercepteurCompareString> IntercepteurCompareString() {
    if (!gInstalle.load(std::memory_order_acquire)) return nullptr;
    // The interceptor may have been removed since the flag was read; the result is then null.
    std::lock_guard verrou(gVerrou);
    return gIntercepteur;
}

}  // namespace vx
