#pragma once
// The socket address of a Unix-domain socket's path.

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <string>

namespace vx::plateforme {

// False for an empty path or one that does not fit the address (the caller
// tells which error that is in its own terms).
inline bool AdresseUnix(const std::string& AChemin, sockaddr_un& AAdresse) {
    AAdresse = {};
    AAdresse.sun_family = AF_UNIX;
    if (AChemin.empty() || AChemin.size() >= sizeof AAdresse.sun_path) return false;
    std::memcpy(AAdresse.sun_path, AChemin.c_str(), AChemin.size() + 1);
    return true;
}

}  // namespace vx::plateforme
