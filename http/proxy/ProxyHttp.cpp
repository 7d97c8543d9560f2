#include "http/proxy/ProxyHttp.h"

#include "foundation/text/Collation.h"

namespace vx {

String ProxyHttpEnChaine(const TypeProxyHttp& AProxy) {
    return AProxy.Protocole.empty() ? AProxy.Adresse : AProxy.Protocole + u"=" + AProxy.Adresse;
}

TypeProxyHttp ChaineEnProxyHttp(StringView AText) {
    const std::size_t egal = AText.find(u'=');
    if (egal == StringView::npos) return {String(), String(AText)};
    return {String(AText.substr(0, egal)), String(AText.substr(egal + 1))};
}

String ProxiesHttpEnChaine(const TypeProxiesHttp& AProxies) {
    String texte;
    for (const TypeProxyHttp& p : AProxies) {
        if (!texte.empty()) texte += u';';
        texte += ProxyHttpEnChaine(p);
    }
    return texte;
}

TypeProxiesHttp ChaineEnProxiesHttp(StringView AText) {
    TypeProxiesHttp proxies;
    std::size_t debut = 0;
    while (debut < AText.size()) {
        const std::size_t fin = AText.find_first_of(u" ;", debut);
        const std::size_t bout = fin == StringView::npos ? AText.size() : fin;
        if (bout > debut) proxies.push_back(ChaineEnProxyHttp(AText.substr(debut, bout - debut)));
        debut = bout + 1;
    }
    return proxies;
}

String GetAdresseProxyPourProtocole(const TypeProxiesHttp& AProxies, StringView AProtocole) {
    for (const TypeProxyHttp& p : AProxies) {
        if (p.Protocole.empty() ||
            ComparerSelonLocale(p.Protocole, AProtocole,
                                TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}) == 0)
            return p.Adresse;
    }
    return {};
}

TypeProxiesHttp ConstruireProxiesHttp(const String& AProxyHttp, const String& AProxyHttps) {
    if (!AProxyHttp.empty() && AProxyHttp == AProxyHttps) return {{String(), AProxyHttp}};
    TypeProxiesHttp proxies;
    if (!AProxyHttp.empty()) proxies.push_back({u"http", AProxyHttp});
    if (!AProxyHttps.empty()) proxies.push_back({u"https", AProxyHttps});
    return proxies;
}

}  // namespace vx
