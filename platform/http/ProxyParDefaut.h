#pragma once
// The machine's default proxy settings for HTTP sessions that ask for
// them: an access type, a proxy list and a bypass list. Kept in the
// machine registry store (Registre.h) under kClefProxyParDefaut, so every
// user reads them and only who may write the machine store (the elevated
// mode) changes them. No key gives "no proxy", as on a fresh machine.

#include <cstdint>
#include <string>

namespace vx::plateforme {

inline constexpr const char* kClefProxyParDefaut = "SOFTWARE\\Velmont\\ClientsHttp\\ProxyParDefaut";

struct ConfigProxyParDefaut {
    std::uint32_t TypeAcces = 1;  // no proxy
    std::string Proxy;            // UTF-8
    std::string Exceptions;       // UTF-8
};

// True with the settings; False, the thread's last error set, when the
// store cannot be read or holds a value of another type.
bool LireConfigProxyParDefaut(ConfigProxyParDefaut& AConfig);
// True when written; False, the thread's last error set (ERROR_ACCESS_DENIED
// for a caller who may not write the machine store).
bool EcrireConfigProxyParDefaut(const ConfigProxyParDefaut& AConfig);

}  // namespace vx::plateforme
