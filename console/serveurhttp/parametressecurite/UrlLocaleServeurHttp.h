#pragma once
// The local addresses of the running web server's own pages (the
// blacklist, the connections in progress), from its listening settings as
// its publication service reports them.

#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "foundation/core/Types.h"

namespace vx {

inline constexpr char16_t kPageBlacklistServeurHttp[] = u"blacklistencoursWebEspaces.html";
inline constexpr char16_t kPageConnexionsServeurHttp[] = u"connexionencoursWebEspaces.html";

// "http(s)://localhost", ":port" unless it is the scheme's own (443 for
// HTTPS, 80), "/root" when there is one, "/page" when one is given.
String UrlLocaleServeurHttp(const TypeParametresPublicationServeurHttp& AParametres,
                            const String& APage);

}  // namespace vx
