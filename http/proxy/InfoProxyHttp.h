#pragma once
// The proxy settings of an HTTP session: how it reaches the network, its
// proxy list (ProxyHttp.h's text form) and its bypass list ("a;b;<local>").
// The all-zero value asks for the machine's default settings.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY = 4;

struct TypeInfoProxyHttp {
    std::uint32_t GenreConfig = WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
    String ServeurProxy;
    String PasDeProxyPour;

    // The machine's default settings; raises EExceptionWinhttp naming
    // "WinHttpGetDefaultProxyConfiguration" when they cannot be read.
    static TypeInfoProxyHttp GetConfigProxyParDefaut();
    // Changes them (administrator rights); a refusal raises EExceptionWinhttp
    // naming "WinHttpSetDefaultProxyConfiguration".
    static void SetConfigProxyParDefaut(const TypeInfoProxyHttp& AInfoProxy);

    // Exact comparison: a proxy named in another case is another setting.
    bool operator==(const TypeInfoProxyHttp&) const = default;
};

}  // namespace vx
