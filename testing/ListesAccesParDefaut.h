#pragma once
// Whether the file system of a folder takes default access lists (the
// inheritance of rights by new entries). The kernel refuses an empty list
// where they are absent; where they exist, the empty list just removes one.

#include <errno.h>
#include <sys/xattr.h>

#include <string>

namespace vx::tests {

inline bool ListesAccesParDefautPrisesEnCharge(const std::string& ADossier) {
    const unsigned char vide[4] = {2, 0, 0, 0};
    if (::setxattr(ADossier.c_str(), "system.posix_acl_default", vide, sizeof vide, 0) != 0 &&
        errno == EOPNOTSUPP)
        return false;
    ::removexattr(ADossier.c_str(), "system.posix_acl_default");
    return true;
}

}  // namespace vx::tests
