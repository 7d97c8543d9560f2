/*
 * Closes handles as file descriptors, after running one process-wide action that an upper layer
 * may install.
 */
#include "platform/handles/Handle.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

std::atomic<TAvantFermeture> GAvantFermeture{nullptr};

}  // namespace

TAvantFermeture DefinirAvantFermeture(TAvantFermeture AAction) {
    return GAvantFermeture.exchange(AAction, std::memory_order_acq_rel);
}

bool FermerHandle(THandle AHandle) {
    // Refused before the cast to int, which could otherwise turn a large value into another
    // descriptor's number.
    if (AHandle < 0 || AHandle > INT32_MAX) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    // A child process's handle takes its ended child with it.
    if (const TAvantFermeture avant = GAvantFermeture.load(std::memory_order_acquire))
        avant(AHandle);
    // EINTR counts as closed: Linux has already freed the number.
    if (::close(static_cast<int>(AHandle)) != 0 && errno != EINTR) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
