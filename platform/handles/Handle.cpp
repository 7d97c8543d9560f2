#include "platform/handles/Handle.h"

#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/ProcessusEnfant.h"

namespace vx::plateforme {

bool FermerHandle(THandle AHandle) {
    if (AHandle < 0 || AHandle > INT32_MAX) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    // A child process's handle takes its ended child with it.
    RamasserAvantFermeture(AHandle);
    if (::close(static_cast<int>(AHandle)) != 0 && errno != EINTR) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
