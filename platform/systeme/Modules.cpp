/*
 * Asks the dynamic linker which loaded object contains an address, then tries to turn the name it
 * gives into an absolute path.
 */
#include "platform/systeme/Modules.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

namespace vx::plateforme {

bool ModuleDeAdresse(const void* AAdresse, std::string& AFichier, std::uintptr_t& ABase) {
    Dl_info infos{};
    // The outputs are left untouched on failure.
    if (!AAdresse || ::dladdr(AAdresse, &infos) == 0 || !infos.dli_fbase) return false;
    std::string nom = infos.dli_fname ? infos.dli_fname : "";
    // The program itself may be named as it was started (or not at all).
    if (nom.find('/') == std::string::npos) {
        char chemin[PATH_MAX];
        // readlink adds no terminator, so the length it returns bounds the copy. If it fails, the
        // bare or empty name is kept and the call still succeeds.
        const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
        if (n > 0) nom.assign(chemin, static_cast<std::size_t>(n));
    } else if (nom[0] != '/') {
        // Resolves against the current directory at the time of the call; on failure the relative
        // name stays.
        if (char* reel = ::realpath(nom.c_str(), nullptr)) {
            nom = reel;
            ::free(reel);
        }
    }
    AFichier = nom;
    ABase = reinterpret_cast<std::uintptr_t>(infos.dli_fbase);
    return true;
}

}  // namespace vx::plateforme
