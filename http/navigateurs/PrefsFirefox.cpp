#include "http/navigateurs/PrefsFirefox.h"

#include <filesystem>
#include <system_error>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

// The value of AKey from ACursor on; the cursor moves past it when found.
String Valeur(StringView ATexte, std::size_t& ACurseur, StringView ACle, bool ATexteAttendu) {
    String marqueur = u"user_pref(\"" + String(ACle) + u"\", ";
    if (ATexteAttendu) marqueur += u'"';
    const std::size_t debut = ATexte.find(marqueur, ACurseur);
    if (debut == StringView::npos) return {};
    const std::size_t valeur = debut + marqueur.size();
    const std::size_t fin = ATexte.find(ATexteAttendu ? u'"' : u')', valeur);
    if (fin == StringView::npos) return {};
    ACurseur = fin + 1;
    return String(ATexte.substr(valeur, fin - valeur));
}

String Proxy(StringView ATexte, std::size_t& ACurseur, StringView ACleHote, StringView ACle) {
    const String hote = Valeur(ATexte, ACurseur, ACleHote, true);
    if (hote.empty()) return {};
    const String port = Trim(Valeur(ATexte, ACurseur, ACle, false));
    return port.empty() ? String() : hote + u":" + port;
}

}  // namespace

TypeParamProxyFirefox LirePrefsJs(StringView ATexte) {
    TypeParamProxyFirefox r;
    std::size_t curseur = 0;
    r.UrlConfig = Valeur(ATexte, curseur, u"network.proxy.autoconfig_url", true);
    r.ProxyHttp = Proxy(ATexte, curseur, u"network.proxy.http", u"network.proxy.http_port");
    const String exceptions = Valeur(ATexte, curseur, u"network.proxy.no_proxies_on", true);
    std::size_t debut = 0;
    while (!exceptions.empty() && debut <= exceptions.size()) {
        const std::size_t fin = std::min(exceptions.find(u',', debut), exceptions.size());
        r.Exceptions.push_back(exceptions.substr(debut, fin - debut));
        debut = fin + 1;
    }
    r.ProxyHttps = Proxy(ATexte, curseur, u"network.proxy.ssl", u"network.proxy.ssl_port");
    return r;
}

std::vector<String> DossiersProfilsFirefox(StringView AMaison) {
    namespace fs = std::filesystem;
    std::vector<String> r;
    const fs::path maison(Utf16VersUtf8(AMaison));
    for (const char* racine : {".mozilla/firefox", "snap/firefox/common/.mozilla/firefox",
                               ".var/app/org.mozilla.firefox/.mozilla/firefox"}) {
        std::error_code e;
        for (fs::directory_iterator it(maison / racine, e), fin; !e && it != fin; it.increment(e))
            if (it->is_directory(e)) r.push_back(Utf8VersUtf16(it->path().string()));
    }
    return r;
}

}  // namespace vx
