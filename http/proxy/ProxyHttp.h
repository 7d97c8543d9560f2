#pragma once
// Proxies as the HTTP layer names them: one proxy per protocol, and lists
// of them in the layer's text form "http=p:8080;https=q:8443" (an item
// without "=" serves every protocol).

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

struct TypeProxyHttp {
    String Protocole;  // "http", "https", or empty for every protocol
    String Adresse;    // host ":" port

    static TypeProxyHttp Create(String AProtocole, String AAdresse) {
        return {std::move(AProtocole), std::move(AAdresse)};
    }
    bool operator==(const TypeProxyHttp&) const = default;
};
using TypeProxiesHttp = std::vector<TypeProxyHttp>;

// "protocole=adresse", or the address alone for every protocol.
String ProxyHttpEnChaine(const TypeProxyHttp& AProxy);
// Cut at the first "=".
TypeProxyHttp ChaineEnProxyHttp(StringView AText);
// The items' texts joined by ";".
String ProxiesHttpEnChaine(const TypeProxiesHttp& AProxies);
// Cut at every run of blanks and ";": no item is empty.
TypeProxiesHttp ChaineEnProxiesHttp(StringView AText);
// The address of the first item for every protocol or for AProtocole
// (ignoring case); empty when none.
String GetAdresseProxyPourProtocole(const TypeProxiesHttp& AProxies, StringView AProtocole);
// The list for an http and an https proxy (each may be empty); the same
// text twice gives one item for every protocol.
TypeProxiesHttp ConstruireProxiesHttp(const String& AProxyHttp, const String& AProxyHttps);

}  // namespace vx
