// Any text read as a browser profile's prefs.js: nothing raises, a text
// value holds no quote, a proxy is a host and its port, and no exception
// holds the separator.

#include <cstddef>
#include <cstdint>

#include "foundation/text/Utf.h"
#include "http/navigateurs/ParametresProxyBureau.h"
#include "http/navigateurs/PrefsFirefox.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

bool SansGuillemet(const vx::String& ATexte) {
    return ATexte.find(u'"') == vx::String::npos;
}

// Empty, or a host, ":" and a port (either may itself hold ":").
bool ProxyValide(const vx::String& AProxy) {
    return AProxy.empty() || AProxy.find(u':') != vx::String::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const String texte =
        Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
    const TypeParamProxyFirefox p = LirePrefsJs(texte);
    Verifier(SansGuillemet(p.UrlConfig));
    Verifier(ProxyValide(p.ProxyHttp) && ProxyValide(p.ProxyHttps));
    for (const String& e : p.Exceptions) Verifier(e.find(u',') == String::npos && SansGuillemet(e));

    // The desktop's forms of the same bytes: an address never keeps
    // credentials or a scheme.
    const String adresse = NettoyerAdresseProxy(texte);
    Verifier(adresse.find(u'@') == String::npos && adresse.find(u'/') == String::npos);
    (void)LireKioslaverc(texte);
    return 0;
}
