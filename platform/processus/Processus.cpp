#include "platform/processus/Processus.h"

#include <unistd.h>

#include <fstream>

namespace vx::plateforme {

std::int32_t IdentifiantProcessus() {
    return static_cast<std::int32_t>(::getpid());
}

std::uint32_t IdentifiantUtilisateur() {
    return static_cast<std::uint32_t>(::geteuid());
}

std::uint32_t IdentifiantSessionConnexion() {
    // The kernel writes 4294967295 for a process outside any login session.
    std::ifstream f("/proc/self/sessionid");
    std::uint64_t session = 0;
    if (!(f >> session) || session >= 0xFFFFFFFFu) return 0;
    return static_cast<std::uint32_t>(session);
}

}  // namespace vx::plateforme
