#pragma once
// The proxy preferences of a browser profile's "prefs.js": lines
//   user_pref("network.proxy.http", "proxy");
//   user_pref("network.proxy.http_port", 3128);
// A text value runs from the opening quote after `"key", ` to the next
// quote; a number from `"key", ` to the next ")". The keys are looked for
// in the order below with one cursor that only moves forward (the browser
// writes its preferences sorted by key): a key written before an earlier
// one's value is not seen.

#include <vector>

#include "foundation/core/Types.h"
#include "http/configuration/ListeTriee.h"

namespace vx {

struct TypeParamProxyFirefox {
    String UrlConfig;          // network.proxy.autoconfig_url
    String ProxyHttp;          // "host:port", only when both were found
    TypeListeNoms Exceptions;  // network.proxy.no_proxies_on, cut at ","
    String ProxyHttps;
};

TypeParamProxyFirefox LirePrefsJs(StringView ATexte);

// The profile folders of the user's browser: the folders of
// ~/.mozilla/firefox/, and of the same folder of the sandboxed packagings.
std::vector<String> DossiersProfilsFirefox(StringView AMaison);

}  // namespace vx
