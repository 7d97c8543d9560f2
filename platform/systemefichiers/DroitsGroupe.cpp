/*
 * Opens the file once and changes its group, then its mode, through that descriptor, so both steps
 * act on the same file even if the path is replaced meanwhile.
 */
#include "platform/systemefichiers/DroitsGroupe.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// A lookup error counts like an unknown group. The strings of the entry point into tampon, so only
// the numeric identifier leaves the function.
bool IdentifiantGroupe(const std::string& AGroupe, gid_t& AGid) {
    if (AGroupe.empty()) return false;
    std::vector<char> tampon(16384);
    group g{};
    group* trouve = nullptr;
    if (getgrnam_r(AGroupe.c_str(), &g, tampon.data(), tampon.size(), &trouve) != 0 || !trouve)
        return false;
    AGid = trouve->gr_gid;
    return true;
}

}  // namespace

bool PartagerAvecGroupe(const std::string& AChemin, const std::string& AGroupe) {
    const int fd = open(AChemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        NoterErrno(errno);
        return false;
    }
    gid_t gid = 0;
    // The group first: giving a file to another group may clear bits.
    if (IdentifiantGroupe(AGroupe, gid)) (void)fchown(fd, static_cast<uid_t>(-1), gid);
    const bool ok = fchmod(fd, 0660) == 0;
    // Noted before close, which may change errno.
    if (!ok) NoterErrno(errno);
    close(fd);
    return ok;
}

}  // namespace vx::plateforme
