/*
 * Adds up the private and swapped memory the kernel lists in a process's smaps_rollup; both public
 * overloads only choose whose file LireOctetsPrives reads.
 */
#include "platform/systeme/Memoire.h"

#include <errno.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

bool LireOctetsPrives(const std::string& AChemin, std::uint64_t& AOctets) {
    errno = 0;
    std::ifstream f(AChemin);
    if (!f) {
        // The stream is not bound to set errno when opening fails, hence the clearing above and
        // the ENOENT fallback.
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
        // Skips lines without a number in second place, such as the address-range header.
        if (!(l >> cle >> valeur)) continue;
        // Whole keys are compared, so "SwapPss:" is not added to "Swap:". Values are in KiB: 100 +
        // 300 + 24 gives 424, returned as 434176 bytes.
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

}  // namespace

bool OctetsPrivesProcessus(std::uint64_t& AOctets) {
    return LireOctetsPrives("/proc/self/smaps_rollup", AOctets);
}

bool OctetsPrivesProcessus(std::uint32_t APid, std::uint64_t& AOctets) {
    return LireOctetsPrives("/proc/" + std::to_string(APid) + "/smaps_rollup", AOctets);
}

}  // namespace vx::plateforme
