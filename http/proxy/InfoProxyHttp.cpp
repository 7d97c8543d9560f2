#include "http/proxy/InfoProxyHttp.h"

#include "foundation/text/Utf.h"
#include "http/erreurs/AppelsWinhttpVerifies.h"
#include "platform/http/ProxyParDefaut.h"

namespace vx {

TypeInfoProxyHttp TypeInfoProxyHttp::GetConfigProxyParDefaut() {
    plateforme::ConfigProxyParDefaut config;
    AppelsWinhttp::Verifier(plateforme::LireConfigProxyParDefaut(config),
                            u"WinHttpGetDefaultProxyConfiguration");
    return {config.TypeAcces, Utf8VersUtf16(config.Proxy), Utf8VersUtf16(config.Exceptions)};
}

void TypeInfoProxyHttp::SetConfigProxyParDefaut(const TypeInfoProxyHttp& AInfoProxy) {
    const plateforme::ConfigProxyParDefaut config{AInfoProxy.GenreConfig,
                                                  Utf16VersUtf8(AInfoProxy.ServeurProxy),
                                                  Utf16VersUtf8(AInfoProxy.PasDeProxyPour)};
    AppelsWinhttp::Verifier(plateforme::EcrireConfigProxyParDefaut(config),
                            u"WinHttpSetDefaultProxyConfiguration");
}

}  // namespace vx
