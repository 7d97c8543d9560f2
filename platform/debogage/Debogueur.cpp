#include "platform/debogage/Debogueur.h"

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace vx::plateforme {

bool DebogueurPresent() {
    std::ifstream f("/proc/self/status");
    std::string ligne;
    constexpr std::string_view kTraceur = "TracerPid:";
    while (std::getline(f, ligne)) {
        if (ligne.compare(0, kTraceur.size(), kTraceur) != 0) continue;
        const auto p = ligne.find_first_not_of(" \t", kTraceur.size());
        return p != std::string::npos && ligne.compare(p, std::string::npos, "0") != 0;
    }
    return false;
}

void PointArret() {
    ::raise(SIGTRAP);
}

void EcrireSortieDebogueur(std::string_view ATexte) {
    std::string ligne(ATexte);
    ligne += '\n';
    // One write per line, so that lines of several threads do not mix.
    const char* p = ligne.data();
    std::size_t reste = ligne.size();
    while (reste > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, reste);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
}

}  // namespace vx::plateforme
