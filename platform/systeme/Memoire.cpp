#include "platform/systeme/Memoire.h"

#include <errno.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

bool OctetsPrivesProcessus(std::uint64_t& AOctets) {
    std::ifstream f("/proc/self/smaps_rollup");
    if (!f) {
        NoterErrno(errno ? errno : ENOENT);
        return false;
    }
    std::uint64_t kio = 0;
    bool trouve = false;
    std::string ligne;
    while (std::getline(f, ligne)) {
        std::istringstream l(ligne);
        std::string cle;
        std::uint64_t valeur = 0;
        if (!(l >> cle >> valeur)) continue;
        if (cle == "Private_Clean:" || cle == "Private_Dirty:" || cle == "Swap:") {
            kio += valeur;
            trouve = true;
        }
    }
    if (!trouve) {
        DefinirDerniereErreur(ERROR_NOT_SUPPORTED);
        return false;
    }
    AOctets = kio * 1024;
    return true;
}

}  // namespace vx::plateforme
